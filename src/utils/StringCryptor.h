#pragma once

#include <string>
#include <string_view>

namespace ks::utils {

/// A text kept in memory only as Base64, out of reach of a casual memory search. It is no secret store. A value.
class StringCryptor {
public:
    explicit StringCryptor(std::string_view text = {}) { setValue(text); }

    std::string value() const;
    /// Throws `RangeError` for a text of more than 65,535 bytes, and then keeps the value it had.
    void setValue(std::string_view text);

    std::string toString() const { return value(); }
    const std::string& toEncryptedString() const { return encoded; }

private:
    std::string encoded;
};

} // namespace ks::utils
