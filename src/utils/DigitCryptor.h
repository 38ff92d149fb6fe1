#pragma once

#include <string>

namespace ks::utils {

/// A number kept in memory only as Base64, out of reach of a casual memory search. It has single precision: whole
/// numbers are exact up to 16,777,216. A value.
class DigitCryptor {
public:
    explicit DigitCryptor(double number = 0) { setValue(number); }

    double value() const;
    void setValue(double number);

    std::string toString() const;
    const std::string& toEncryptedString() const { return encoded; }

private:
    std::string encoded;
};

} // namespace ks::utils
