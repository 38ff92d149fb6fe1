/*
 * Checks the Bundle container and its three written forms: XML, JSON and binary. The through
 * helpers write a bundle and read it back, so one loop can hold all the forms to the same
 * expectations. Other tests cover how getters convert values, what clones share, and what readers
 * do with input that is odd, damaged, too large or too deeply nested. Damage has to surface as
 * BundleReadError and as no other error.
 */
#include "engine/common/BundleByteArraySerializer.h"
#include "engine/common/BundleForms.h"
#include "engine/common/BundleObjectSerializer.h"
#include "engine/common/BundleXMLSerializer.h"
#include "engine/dynamics/EntityBundle.h"
#include "utils/Compression.h"

#include <gtest/gtest.h>

namespace ks::engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

BundlePtr throughXml(const Bundle& bundle) {
    return BundleXMLSerializer::fromText(BundleXMLSerializer::serialize(bundle).toString());
}

BundlePtr throughJson(const Bundle& bundle) {
    return BundleObjectSerializer::fromJson(BundleObjectSerializer::toJson(bundle));
}

BundlePtr throughBytes(const Bundle& bundle) {
    return BundleByteArraySerializer::deserialize(BundleByteArraySerializer::serialize(bundle));
}

// Leaves out byte arrays, which tests add where the form can hold them, and longs, which no form
// writes. The values include an empty key, markup characters, an empty array and doubles that need
// an exponent. The floats are exact in single precision, so the binary form returns them
// unchanged.
EntityBundle everyType() {
    EntityBundle bundle("Block", "wood");
    bundle.putBool("bool", true);
    bundle.putByte("byte", -5);
    bundle.putShort("short", -300);
    bundle.putInt("int", -70'000);
    bundle.putFloat("float", 0.5);
    bundle.putDouble("double", 1e-7);
    bundle.putString("", "<a> & \"b\" é");
    bundle.putBoolArray("bools", {true, false});
    bundle.putShortArray("shorts", {1, -2});
    bundle.putIntArray("ints", std::vector<int>());
    bundle.putFloatArray("floats", {1.5});
    bundle.putDoubleArray("doubles", {0.1, 1e21});
    bundle.putStringArray("strings", {"a", ""});
    bundle.putBundle("nested", makeBundle({{"x", 1}}));
    bundle.putBundleArray("list", {std::make_shared<EntityBundle>("Joint"), makeBundle()});
    return bundle;
}

std::string repeated(std::string_view text, int times) {
    std::string all;
    while (times-- > 0)
        all += text;
    return all;
}

TEST(Bundle, GettersConvertWhateverTheKeyHolds) {
    // Numbers lose their fraction toward zero and wrap at 32 bits: 4294967297 is 2^32 + 1 and
    // gives 1. Text is trimmed and may be hexadecimal; text that is no number gives 0, though it
    // counts as true unless empty.
    const struct {
        Bundle::Member member;
        bool flag;
        int whole;
        const char* text;
    } cases[] = {{{"k", 2.9}, true, 2, "2.9"},
                 {{"k", -2.9}, true, -2, "-2.9"},
                 {{"k", 0}, false, 0, "0"},
                 {{"k", 4294967297.0}, true, 1, "4294967297"},
                 {{"k", true}, true, 1, "true"},
                 {{"k", " 0x10 "}, true, 16, " 0x10 "},
                 {{"k", "12a"}, true, 0, "12a"},
                 {{"k", ""}, false, 0, ""},
                 {{"k", std::nan("")}, false, 0, "NaN"}};
    for (const auto& [member, flag, whole, text] : cases) {
        const Bundle bundle{member};
        EXPECT_EQ(bundle.getBool("k"), flag) << text;
        EXPECT_EQ(bundle.getInt("k"), whole) << text;
        EXPECT_EQ(bundle.getString("k"), text);
        // A walk over the keys converts alike.
        const Bundle::Entry& entry = bundle.hash().at("k");
        // The flag and the number start out different from what is expected, so a readValue that
        // left them alone would be caught.
        bool walkedFlag = !flag;
        int walkedWhole = whole + 1;
        std::string walkedText;
        Bundle::readValue(entry.value, walkedFlag);
        Bundle::readValue(entry.value, walkedWhole);
        Bundle::readValue(entry.value, walkedText);
        EXPECT_EQ(walkedFlag, flag) << text;
        EXPECT_EQ(walkedWhole, whole) << text;
        EXPECT_EQ(walkedText, text);
    }
    // Bundles are the exception to conversion: asking for one where a number is held throws.
    EXPECT_THROW(Bundle({{"k", 1}}).getBundle("k"), TypeError);
    EXPECT_THROW(Bundle::bundleArrayOf("k", Bundle({{"k", 1}}).hash().at("k")), TypeError);
}

TEST(Bundle, AKeyWithoutAValueIsCountedButNeitherContainedNorWritten) {
    Bundle bundle;
    bundle.putString("none", std::nullopt);
    bundle.putLong("long", 5);
    EXPECT_EQ(bundle.size(), 1u);
    EXPECT_FALSE(bundle.contains("none"));
    // A key that holds null reads as 0, while one that was never put reads as NaN.
    EXPECT_EQ(bundle.getDouble("none"), 0);
    EXPECT_TRUE(std::isnan(bundle.getDouble("absent")));
    // Neither the null string nor the long comes back from any of the forms.
    for (const auto through : {throughXml, throughJson, throughBytes})
        EXPECT_TRUE(through(bundle)->isEmpty());
}

TEST(Bundle, OnlyADeepCloneStopsSharingAndItDropsTheNames) {
    const EntityBundle source = everyType();
    const auto deep = source.clone();
    const auto shallow = source.clone(false);
    // A shallow clone holds the same arrays and nested bundles as its source, so the two changes
    // below show in it too. The deep clone has its own, and equals holds for it although its names
    // are gone.
    EXPECT_TRUE(deep->equals(source));
    EXPECT_FALSE(deep->asEntity() || deep->bundles("list")[0]->asEntity());

    source.getIntArray("ints")->push_back(7);
    source.getBundle("nested")->putInt("x", 2);
    EXPECT_TRUE(shallow->equals(source));
    EXPECT_FALSE(deep->equals(source));
    EXPECT_TRUE(deep->getIntArray("ints")->empty());
    EXPECT_EQ(deep->getBundle("nested")->getInt("x"), 1);
}

TEST(Bundle, APlainObjectsValuesChooseTheirTypes) {
    EntityBundle bundle("Block");
    // 3000000000 does not fit an int and wraps to -1294967296. The first element decides an
    // array's type, so 2.5 becomes 2 after the 1. The empty array and the empty object leave no
    // key, and the 4 among the bundles turns into an empty one.
    bundle.fromObject(Value::fromJson(R"({"a":3000000000,"b":0.5,"c":[1,2.5],"d":[],"e":{},"f":[{"g":true},4]})"));
    EXPECT_EQ(bundle.toString(), "{classname=Block,a=-1294967296,b=0.5,c=1,2,f={g=true},{}}");
    EXPECT_EQ(bundle.getType("a"), DataType::INT);
    EXPECT_EQ(bundle.getType("c"), DataType::INT_ARRAY);
}

TEST(BundleForms, EveryTypeAndNameSurvivesEachForm) {
    EntityBundle source = everyType();
    for (const auto through : {throughJson, throughXml, throughBytes}) {
        const auto copy = through(source);
        EXPECT_TRUE(copy->equals(source));
        // Compared as text too, because equals does not look at the class and target names.
        EXPECT_EQ(copy->toString(), source.toString());
        source.putByteArray("buffer", Bytes{0, 255, 7}); // which JSON, tried first, cannot hold
    }
}

TEST(BundleForms, OnlyTheBinaryFormNarrows) {
    Bundle source;
    source.putFloat("f", 0.1);
    source.putByte("b", 200);
    source.putShort("s", 40'000);
    EXPECT_EQ(throughJson(source)->toString(), "{b=200,f=0.1,s=40000}");
    EXPECT_EQ(throughXml(source)->toString(), "{b=200,f=0.1,s=40000}");
    // The byte 200 comes back as 200 - 256 = -56 and the short 40000 as 40000 - 65536 = -25536,
    // while 0.1 is rounded to single precision. In memory and in the text forms the numbers stay
    // as they were put.
    EXPECT_EQ(throughBytes(source)->toString(), "{b=-56,f=0.10000000149011612,s=-25536}");
}

TEST(BundleForms, TheBinaryLayoutIsFixed) {
    EntityBundle block("B", "w");
    block.putFloat("x", 710);
    const Bytes record{1, 2, 0, 1, 'B', 0, 1, 'w', 0, 1, 0, 1, 'x', 4, 0x44, 0x31, 0x80, 0};
    EXPECT_EQ(BundleByteArraySerializer::serialize(block), record);

    // Puts an empty bundle behind the record. Reading one bundle must move the span past exactly
    // that record, leaving the three bytes of the empty one.
    const Bytes two = BundleByteArraySerializer::serialize(Bundle(), record);
    std::span<const std::uint8_t> rest = two;
    BundleByteArraySerializer::deserializeNext(rest);
    EXPECT_EQ(Bytes(rest.begin(), rest.end()), (Bytes{0, 0, 0}));

    // One element more than a signed 16-bit count can hold; the string below is one byte more than
    // an unsigned 16-bit length can. Both are refused instead of being cut short.
    block.putIntArray("many", std::vector<int>(32'768));
    EXPECT_THROW(BundleByteArraySerializer::serialize(block), RangeError);
    EXPECT_THROW(BundleByteArraySerializer::serialize({{"long", std::string(65'536, 'a')}}), RangeError);
}

TEST(BundleForms, TextReadersTolerateWhatDoesNotFit) {
    // TRUE is not the word true, so it reads as false. The empty int gives 0, text that is no
    // number gives NaN, and a comment inside a string vanishes before its ends are trimmed.
    // Elements of an unsupported type are skipped, also inside an array.
    EXPECT_EQ(BundleXMLSerializer::fromText(R"(<prototype targetname="t"><bool name="a">TRUE</bool><int name="b"/>
        <number name="c">abc</number><string name="d"> x<!-- --> y </string><asset name="e"/><long name="f">1</long>
        <intArray name="g"><int>1</int><short>2</short></intArray><point name="h"><double name="x">0x10</double></point>
        </prototype>)")
                  ->toString(),
              "{targetname=t,a=false,b=0,c=NaN,d=x y,g=1,h={x=16}}");
    // The text "false" is not empty, so it converts to true. An explicit null is kept, but a
    // missing value or a number in place of an array drops the key. A point whose value is no
    // object becomes an empty bundle.
    EXPECT_EQ(BundleObjectSerializer::fromJson(R"({"properties":[{"key":"a","type":"bool","value":"false"},
        {"key":"b","type":"int","value":"12"},{"key":"c","type":"string","value":null},{"key":"d","type":"int"},
        {"key":"e","type":"intArray","value":5},{"key":7,"type":"point","value":3}]})")
                  ->toString(),
              "{7={},a=true,b=12,c=null}");
}

TEST(BundleForms, DamagedInputFailsAsAReadError) {
    EntityBundle source = everyType();
    source.putByteArray("buffer", Bytes(100, 7));
    const Bytes bytes = BundleByteArraySerializer::serialize(source);
    const std::string json = BundleObjectSerializer::toJson(source);
    const std::string xml = BundleXMLSerializer::serialize(source).toString();

    // Every cut shorter than end must fail. A changed byte may still give readable input, so there
    // only the kind of error matters. Odd positions have all their bits flipped, even ones just
    // two.
    const auto damage = [](auto whole, std::size_t end, auto read) {
        for (std::size_t at = 0; at < end; ++at) {
            EXPECT_THROW(read(decltype(whole)(whole.begin(), whole.begin() + at)), BundleReadError) << "cut at " << at;
            auto garbled = whole;
            garbled[at] ^= at % 2 ? 0xFF : 0x11;
            try {
                read(garbled);
            } catch (const BundleReadError&) {
                // Either outcome is sound; any other error or a crash is not.
            }
        }
    };
    damage(bytes, bytes.size(), [](const Bytes& data) { BundleByteArraySerializer::deserialize(data); });
    damage(json, json.size(), BundleObjectSerializer::fromJson);
    // Stops at the last '>', since a cut after it would leave a complete document.
    damage(xml, xml.rfind('>'), BundleXMLSerializer::fromText);
    EXPECT_THROW(BundleObjectSerializer::fromJson(R"({"properties":[null]})"), BundleReadError);

    // The two forms that keep byte arrays deflate them; one that would inflate beyond reason is refused.
    Bundle bomb;
    // Zeros deflate to very little, so the input is small and only the inflated size, one byte
    // over the limit, can be the reason for refusal.
    bomb.putByteArray("bomb", Bytes(utils::MOST_INFLATED_BYTES + 1));
    EXPECT_THROW(BundleByteArraySerializer::deserialize(BundleByteArraySerializer::serialize(bomb)), BundleReadError);
    EXPECT_THROW(BundleXMLSerializer::fromText(BundleXMLSerializer::serialize(bomb).toString()), BundleReadError);
}

TEST(BundleForms, NestingIsLimited) {
    // The first depth is just past the limit. The second is deep enough to show that a reader
    // gives up at the limit and does not first recurse through everything.
    for (const int depth : {MAX_BUNDLE_DEPTH + 1, 50'000}) {
        // The length is given because the record contains zero bytes, which would end a plain C
        // string.
        const std::string record = repeated({"\0\0\1\0\0\x13", 6}, depth) + std::string(3, '\0');
        EXPECT_THROW(BundleByteArraySerializer::deserialize(Bytes(record.begin(), record.end())), BundleReadError);
        EXPECT_THROW(BundleXMLSerializer::fromText(repeated("<bundle>", depth + 1) + repeated("</bundle>", depth + 1)),
                     BundleReadError);
        EXPECT_THROW(
            BundleObjectSerializer::fromJson(repeated(R"({"properties":[{"key":"k","type":"bundle","value":)", depth) +
                                             "{}" + repeated("}]}", depth)),
            BundleReadError);
    }
}

} // namespace
} // namespace ks::engine
