/*
 * Checks the text codecs against fixed examples and against Python and the base64 tool, which are
 * run through the shell. The comparisons go both ways: the other program must read what this code
 * writes, and the reverse. Damaged, oversized and overlong input is tried too, and has to be
 * refused.
 */
#include "platform/core/Error.h"
#include "support/ScratchFolder.h"
#include "utils/Base64.h"
#include "utils/Compression.h"
#include "utils/Compressor.h"
#include "utils/DigitCryptor.h"
#include "utils/StringCryptor.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace ks::test {
using utils::Base64;
using utils::Compressor;

namespace {

std::vector<std::uint8_t> bytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

/// What another program writes when it reads `input`.
std::string filtered(const std::string& command, std::string_view input) {
    const ScratchFolder folder;
    const auto file = folder.path / "input";
    // A pipe from popen is read here, so the input goes in through a file. The stream is a
    // temporary that closes at the end of its statement, so the file is complete before the
    // command reads it.
    std::ofstream(file, std::ios::binary) << input;
    const std::string line = command + " < '" + file.string() + "'";
    std::FILE* pipe = popen(line.c_str(), "r");
    if (!pipe)
        throw std::runtime_error("Cannot run " + command);
    std::string output;
    char chunk[4096];
    for (std::size_t size; (size = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;)
        output.append(chunk, size);
    EXPECT_EQ(pclose(pipe), 0) << command;
    return output;
}

// The program sits inside single quotes for the shell, so it must contain none itself.
std::string python(const std::string& program, std::string_view input) {
    return filtered("python3 -c '" + program + "'", input);
}

} // namespace

TEST(Base64, EncodesTheVectorsOfItsStandard) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\xFE", "+//+"}};
    for (auto [plain, encoded] : cases) {
        EXPECT_EQ(Base64::encode(bytesOf(plain)), encoded);
        EXPECT_EQ(Base64::decode(encoded), bytesOf(plain));
        EXPECT_EQ(Base64::Decode(encoded), bytesOf(plain));
    }
}

TEST(Base64, TheTwoDecodersTolerateDifferentThings) {
    // The decoder decode stops at the first character outside the alphabet and keeps the bytes
    // complete so far. Decode skips such characters and goes on after padding, but drops a last
    // group short of four. So Zm9vYg gives foob to the first and foo to the second.
    const struct {
        const char *text, *stopping, *skipping;
    } cases[] = {{"Zm9vYg", "foob", "foo"},
                 {" Zm9v", "", "foo"},
                 {"Zm9v\nYmFy", "foo", "foobar"},
                 {"Zg==Zm8=", "f", "ffo"},
                 {"Z", "", ""},
                 {"Zm\xC3\xA9"
                  "9v",
                  "f", "foo"}};
    for (auto [text, stopping, skipping] : cases) {
        EXPECT_EQ(Base64::decode(text), bytesOf(stopping)) << text;
        EXPECT_EQ(Base64::Decode(text), bytesOf(skipping)) << text;
    }
}

TEST(Base64, LineBreaksFollowEveryFullLine) {
    const std::string line(76, 'A');
    // 57 bytes make 57 / 3 x 4 = 76 characters, one full line, which gets its break even with
    // nothing after it.
    EXPECT_EQ(Base64::Encode(std::vector<std::uint8_t>(57), true), line + "\n");
    EXPECT_EQ(Base64::Encode(std::vector<std::uint8_t>(58), true), line + "\nAA==");
}

TEST(Compressor, ReadsACodeMadeByAnotherProgram) {
    EXPECT_EQ(Compressor::uncompress("eJxzzji8qCQ1sVTh0ZzJCs5QDgBsVgnQ"), "Château ✓ Château");
}

TEST(Compressor, AgreesWithOtherProgramsBothWays) {
    // Mixed line endings and characters of several bytes expose a step that alters the data as
    // text.
    std::string text;
    for (int line = 0; line < 200; ++line)
        text += "Ch\u00E2teau \u2713 " + std::to_string(line * line) + (line % 3 ? "\n" : "\r\n");
    const std::string code = Compressor::compress(text).value();
    EXPECT_EQ(
        python("import sys, zlib, base64; sys.stdout.buffer.write(zlib.decompress(base64.b64decode(sys.stdin.read())))",
               code),
        text);
    const std::string theirs =
        python("import sys, zlib, base64; "
               "sys.stdout.write(base64.encodebytes(zlib.compress(sys.stdin.buffer.read())).decode())",
               text);
    EXPECT_NE(theirs.find('\n'), std::string::npos) << "the other program breaks its lines";
    EXPECT_EQ(Compressor::uncompress(theirs), text);

    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    EXPECT_EQ(filtered("base64 -w 0", text), Base64::encode(bytes));
    EXPECT_EQ(filtered("base64 -d", Base64::encode(bytes)), text);
    // The tool breaks its lines here, so this takes the decoder that skips the breaks.
    EXPECT_EQ(Base64::Decode(filtered("base64", text)), bytes);
}

TEST(Compressor, DamagedCodesAndBombsGiveNone) {
    const std::string code = Compressor::compress("a castle of some size").value();
    std::string flipped = code;
    // Makes sure that the character really changes, even if it was an A already.
    flipped[10] = flipped[10] == 'A' ? 'B' : 'A';
    for (const std::string& bad : {std::string(), std::string("not a code"), code.substr(0, code.size() - 8), flipped})
        EXPECT_FALSE(Compressor::uncompress(bad)) << bad;
    EXPECT_FALSE(utils::zlibUncompress(utils::zlibCompress(std::vector<std::uint8_t>(utils::MOST_INFLATED_BYTES + 1))));
}

TEST(Cryptors, TextsAreHeldWithTheirLengthInBytes) {
    utils::StringCryptor holder;
    EXPECT_EQ(holder.toEncryptedString(), "AAA=");
    holder.setValue("é");
    // The length comes first in two bytes, high byte first, so it can be 65535 at most. A text of
    // 65536 bytes throws and leaves the old value in place.
    EXPECT_EQ(Base64::decode(holder.toEncryptedString()), (std::vector<std::uint8_t>{0, 2, 0xC3, 0xA9}));
    EXPECT_THROW(holder.setValue(std::string(65536, 'x')), RangeError);
    EXPECT_EQ(holder.value(), "é");
}

TEST(Cryptors, NumbersHaveSinglePrecision) {
    // 16777217 is 2 to the 24th plus 1, the first whole number a float cannot hold, and -1e300
    // becomes minus infinity.
    const std::pair<double, double> cases[] = {{3, 3}, {16777217, 16777216}, {0.1, 0.1f}, {-1e300, -HUGE_VAL}};
    for (auto [written, read] : cases)
        EXPECT_EQ(utils::DigitCryptor(written).value(), read);
    EXPECT_EQ(utils::DigitCryptor(1).toEncryptedString(), "P4AAAA==");
}

} // namespace ks::test
