#pragma once

namespace ks::engine {

class Bundle;

/// Anything that writes its state into a bundle and reads it back. A key that is absent leaves its field as it was.
class ISerializable {
public:
    virtual void serialize(Bundle& bundle) const = 0;
    virtual void deserialize(const Bundle& bundle) = 0;

protected:
    ~ISerializable() = default;
};

} // namespace ks::engine
