#pragma once

/// The GL driver's share of the main thread's time, which the budgets leave out. Its calls are timed by the wall
/// clock, as they are too short and too many to ask the system for the thread's time around each.
namespace ks::bench {

/// From now on. Needs a GL context, and only the main thread may call GL.
void timeDriverCalls();

/// Spent in GL calls since `timeDriverCalls`.
double driverMillis();

/// The thread's CPU time, less what it spent in GL calls.
double ownCpuMillis();

} // namespace ks::bench
