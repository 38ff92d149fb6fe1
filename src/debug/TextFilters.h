#pragma once

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

namespace ks::debug {

/// Words that a logger looks for in its messages or their locations.
class TextFilters {
public:
    /// Ignores the empty text, which would match everything.
    void add(std::string word) {
        if (!word.empty())
            words.insert(std::move(word));
    }
    void remove(const std::string& word) { words.erase(word); }
    void clear() { words.clear(); }

    bool anyOccursIn(std::string_view text) const {
        return std::any_of(words.begin(), words.end(),
                           [&](const std::string& word) { return text.find(word) != std::string_view::npos; });
    }
    /// As a list of what is wanted, where no words at all want everything.
    bool admits(std::string_view text) const { return words.empty() || anyOccursIn(text); }

private:
    std::set<std::string> words;
};

} // namespace ks::debug
