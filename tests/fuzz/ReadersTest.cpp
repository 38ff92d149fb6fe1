/*
 * Runs each registered text reader over its own sample, over cut-off pieces of that sample and
 * over stored findings. The whole sample must be read without an exception or a logged error,
 * while the damaged input only has to raise no exception.
 */
#include "readers/Readers.h"
#include "debug/Debug.h"
#include "platform/core/Files.h"
#include "platform/core/Runtime.h"

#include <gtest/gtest.h>

namespace ks::fuzz {
namespace {

class OutsideText : public testing::TestWithParam<Reader> {};

TEST_P(OutsideText, TheSampleIsAcceptedAndNothingDerivedFromItEscapes) {
    const Reader& reader = GetParam();
    std::string sample;
    {
        // The sample is made in a runtime of its own, so the reading below starts from a fresh
        // one.
        const Runtime runtime;
        sample = reader.sample();
    }
    {
        const Runtime runtime;
        EXPECT_NO_THROW(reader.read(sample));
        EXPECT_EQ(debug::Debug::loggedErrors(), std::vector<std::string>{});
    }

    constexpr size_t CUTS = 12;
    // Runs from the empty text up to eleven twelfths: a sample of 100 bytes is first cut to 0,
    // then to 8.
    for (size_t cut = 0; cut < CUTS; ++cut)
        EXPECT_NO_THROW(feed(reader, sample.substr(0, sample.size() * cut / CUTS)));

    // What the fuzzer has found before.
    if (const auto findings = std::filesystem::path("tests/fuzz/findings") / reader.name; exists(findings))
        for (const auto& finding : std::filesystem::directory_iterator(findings))
            EXPECT_NO_THROW(feed(reader, readFile(finding))) << finding;
}

INSTANTIATE_TEST_SUITE_P(Readers, OutsideText, testing::ValuesIn(readers().begin(), readers().end()),
                         [](const auto& each) { return each.param.name; });

} // namespace
} // namespace ks::fuzz
