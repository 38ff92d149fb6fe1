"""Runs jobs side by side, each in a fresh process, so that no source module sees what another left behind."""

import multiprocessing
import multiprocessing.connection
import sys

from .errors import BakeError


def run_all(jobs, at_once):
    """`jobs` maps a description to a function, whose results go to the cache. Raises all their faults together."""
    if not jobs:
        return
    # Loaded here once, rather than by every child.
    import numpy  # noqa: F401

    context = multiprocessing.get_context("fork")
    waiting, running, faults = list(jobs.items()), {}, []
    while waiting or running:
        while waiting and len(running) < at_once:
            description, job = waiting.pop(0)
            receiver, sender = context.Pipe(duplex=False)
            process = context.Process(target=_report, args=(job, sender))
            process.start()
            sender.close()
            running[receiver] = description, process
        for receiver in multiprocessing.connection.wait(list(running)):
            description, process = running.pop(receiver)
            try:
                faults += receiver.recv()
            except EOFError:
                faults.append(f"{description}:1: error: the process that baked it died")
            process.join()
    if faults:
        raise BakeError("\n".join(sorted(set(faults))))


def _report(job, sender):
    # Jobs share the output: each line that one prints goes out whole, even where Python is told to write unbuffered.
    sys.stdout.reconfigure(line_buffering=True, write_through=False)
    try:
        job()
        sender.send([])
    except BakeError as error:
        sender.send([str(error)])
