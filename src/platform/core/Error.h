#pragma once

#include <stdexcept>

namespace ks::inline platform {

/// A failure that is thrown: a programming error, or data that cannot be read at all.
/// One that nobody catches is logged by the frame loop, and the application goes on.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An argument that the operation cannot take, such as an unknown name.
class ArgumentError : public Error {
public:
    using Error::Error;
};

/// An index, a count or a position outside its range.
class RangeError : public Error {
public:
    using Error::Error;
};

/// A value of the wrong kind, or none where one is needed.
class TypeError : public Error {
public:
    using Error::Error;
};

/// Text or bytes that are not in the expected format.
class ParseError : public Error {
public:
    using Error::Error;
};

} // namespace ks::inline platform
