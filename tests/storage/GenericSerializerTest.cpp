/*
 * Round-trips records, byte arrays and a picture through GenericSerializer and feeds it damaged,
 * oversized and ill-typed input to see what is refused. The record types at the top bring a type
 * name and a JSON mapping; WriteAs and ReadAs choose the call for a format, so one test body can
 * loop over binary, JSON and XML. MakeSample rebuilds the same record from a seed, which lets a
 * test compare what it read with a fresh copy. The tests share no state: each makes its own
 * TempFolder or works in memory. The last test covers the random letters of storage::Utils.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <map>

#include "host/io/PreferenceStoreFile.h"
#include "storage/GenericSerializer.h"
#include "storage/JSONSerializable.h"
#include "storage/Utils.h"
#include "tests/support/TempFolder.h"

using storage::Bytes;
using storage::GenericSerializer;
using testsupport::ReadFile;
using testsupport::TempFolder;
using testsupport::WriteFile;
namespace fs = std::filesystem;

namespace records {

// Holds one field for each kind of value these tests send through a mapping: whole number, double,
// text, boolean, list and map. The defaulted operator== compares doubles exactly, so a format that
// rounds a number fails the round trip.
struct Sample {
    static constexpr std::string_view SERIAL_TYPE = "Sample";
    int count = 0;
    double ratio = 0;
    std::string name;
    bool flag = false;
    std::vector<int> list;
    std::map<std::string, int> scores;
    std::string awkward;
    bool operator==(const Sample&) const = default;
};
// Generates to_json and from_json in this namespace, where argument-dependent lookup finds them.
// The generated reader throws when a listed member is absent, which is why {"count":0} cannot be
// read as a Sample. A field left out of this list would come back with its default value.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Sample, count, ratio, name, flag, list, scores, awkward)

struct Other {
    // Shares only "count" with Sample, so the JSON text of a Sample also fits this type but not
    // the other way round.
    static constexpr std::string_view SERIAL_TYPE = "Other";
    int count = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Other, count)

// A mapping that normalises what it reads: the name to lower case, the
// weight to at most 1.
struct Normalised {
    static constexpr std::string_view SERIAL_TYPE = "Normalised";
    std::string name;
    double weight = 0;
    bool operator==(const Normalised&) const = default;
};
inline void to_json(nlohmann::json& j, const Normalised& n) {
    // Braced pairs that each start with a string become a JSON object, not an array of arrays. The
    // values go out as they are; normalising happens only on reading.
    j = {{"name", n.name}, {"weight", n.weight}};
}
inline void from_json(const nlohmann::json& j, Normalised& n) {
    // at() throws if the member is absent and get throws if it is not a string, so a name of 3 is
    // refused here.
    n.name = j.at("name").get<std::string>();
    // std::tolower is undefined for negative values other than EOF, and a plain char may be
    // negative for bytes above 0x7F, hence the cast to unsigned char first.
    for (char& c : n.name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // A weight of 2.5 becomes 1.0 while 0.5 stays. A whole number such as 1 is accepted as a
    // double too.
    n.weight = std::min(1.0, j.at("weight").get<double>());
}

// A record mapped through JSONSerializable's member list.
class Listed : public storage::JSONSerializable<Listed> {
public:
    static constexpr std::string_view SERIAL_TYPE = "Listed";
    int totalQuestions = 0;
    int correctAnswers = 0;
    // Pairs each key with a pointer to the field it stands for, so a new field is stored only once
    // it has an entry here.
    static constexpr auto JSON_MEMBERS =
        std::tuple{storage::JsonMember{"totalQuestions", &Listed::totalQuestions},
                   storage::JsonMember{"correctAnswers", &Listed::correctAnswers}};
};

}  // namespace records

using records::Listed;
using records::Normalised;
using records::Other;
using records::Sample;

namespace {

// The same seed gives an equal record, so the expected value needs no copy kept from the write.
Sample MakeSample(int seed) {
    // Each value is hard for some format. 0.1 has no exact binary form, so text needs enough
    // digits to restore it; the name holds UTF-8, markup characters and the "]]>" that ends a
    // CDATA section; several map keys are no valid XML element names. Whitespace-only text is lost
    // by a reader that trims. For seed 2 the explicit length 13 keeps the NUL in the middle, where
    // a plain literal would stop after four characters, and takes in the literal's own terminator
    // as well.
    return {seed,
            0.1 * seed + 1e-300,
            "na\xC3\xAF"
            "ve <&> \"quoted\" ]]> \xF0\x9F\x98\x80 " +
                std::to_string(seed),
            seed % 2 == 0,
            {seed, -seed, 1 << 30},
            {{"a b", seed}, {"", 2}, {"xmlish", 3}, {"item", 4}, {"tab\tand\nline", 5}},
            seed == 2 ? std::string("nul \0 inside", 13) : "  \r\n\t  "};
}

enum class Format { Binary, Json, Xml };
const Format FORMATS[] = {Format::Binary, Format::Json, Format::Xml};
const char* Name(Format f) {
    return f == Format::Binary ? "binary" : f == Format::Json ? "JSON" : "XML";
}

template <typename T>
host::IoStatus WriteAs(Format f, const fs::path& path, const T& object, bool append) {
    switch (f) {
        case Format::Binary:
            return GenericSerializer::WriteToBinaryFile(path, object, append);
        case Format::Json:
            return GenericSerializer::WriteToJsonFile(path, object, append);
        case Format::Xml:
            return GenericSerializer::WriteToXmlFile(path, object, append);
    }
    // Reached only by a value outside the enumerators, since each case returns.
    return host::IoStatus::Fail("unknown format");
}

// Gives the three readers one shape. The binary reader returns a result that holds an optional,
// empty for a missing file; here that empty case turns into the error "none", so a caller has only
// success or failure to check.
template <typename T>
host::IoResult<T> ReadAs(Format f, const fs::path& path) {
    switch (f) {
        case Format::Binary: {
            auto read = GenericSerializer::ReadFromBinaryFile<T>(path);
            if (!read) return read.Status();
            if (!*read) return host::IoStatus::Fail("none");
            // The first star opens the result and the second the optional, both checked just
            // above.
            return std::move(**read);
        }
        case Format::Json:
            return GenericSerializer::ReadFromJsonFile<T>(path);
        case Format::Xml:
            return GenericSerializer::ReadFromXmlFile<T>(path);
    }
    return host::IoStatus::Fail("unknown format");
}

TEST(GenericSerializer, EveryFormatRoundTripsAndAppendReadsFromTheStart) {
    for (const Format f : FORMATS) {
        SCOPED_TRACE(Name(f));
        TempFolder folder;
        const fs::path path = folder / "object";
        ASSERT_TRUE(WriteAs(f, path, MakeSample(1), false));
        auto read = ReadAs<Sample>(f, path);
        ASSERT_TRUE(read) << read.Message();
        EXPECT_EQ(*read, MakeSample(1));

        // Overwrite, then append: the file holds two objects, the first wins.
        ASSERT_TRUE(WriteAs(f, path, MakeSample(2), false));
        const auto oneObject = fs::file_size(path);
        ASSERT_TRUE(WriteAs(f, path, MakeSample(3), true));
        // The two records differ a little in size, so the test does not ask for exactly double. If
        // one object takes 400 bytes, the file must now exceed 600, which an overwrite with the
        // similar third sample would not reach.
        EXPECT_GT(fs::file_size(path), oneObject + oneObject / 2);
        read = ReadAs<Sample>(f, path);
        ASSERT_TRUE(read) << read.Message();
        EXPECT_EQ(*read, MakeSample(2));

        // No byte-order mark is written; one is accepted where text is read.
        const std::string text = *ReadFile(path);
        EXPECT_FALSE(text.starts_with("\xEF\xBB\xBF"));
        if (f != Format::Binary) {
            // The text still holds both objects, so the reader has to skip the mark and also stop
            // after the first object.
            WriteFile(path, "\xEF\xBB\xBF" + text);
            read = ReadAs<Sample>(f, path);
            ASSERT_TRUE(read) << read.Message();
            EXPECT_EQ(*read, MakeSample(2));
        }

        // A record mapped by JSONSerializable's member list goes the same way.
        Listed listed;
        listed.totalQuestions = 7;
        listed.correctAnswers = 5;
        // append is false, so the samples are gone; left in place, the first of them would be read
        // instead of this record.
        ASSERT_TRUE(WriteAs(f, path, listed, false));
        auto readListed = ReadAs<Listed>(f, path);
        ASSERT_TRUE(readListed) << readListed.Message();
        EXPECT_EQ(readListed->totalQuestions, 7);
        EXPECT_EQ(readListed->correctAnswers, 5);
    }
}

TEST(GenericSerializer, JsonFileIsCompactWithFieldsAsKeys) {
    TempFolder folder;
    Other other;
    other.count = 4;
    ASSERT_TRUE(GenericSerializer::WriteToJsonFile(folder / "o.json", other));
    // Compares the whole file, so added spaces, a final newline or a stored type name would fail
    // here.
    EXPECT_EQ(ReadFile(folder / "o.json"), R"({"count":4})");
}

TEST(GenericSerializer, MissingFileIsNoneForBinaryAndAnErrorForJsonAndXml) {
    TempFolder folder;
    const fs::path missing = folder / "missing";
    auto binary = GenericSerializer::ReadFromBinaryFile<Sample>(missing);
    // The result itself is a success; only the optional inside it is empty. A caller has to check
    // both before using the value.
    ASSERT_TRUE(binary);
    EXPECT_FALSE(binary->has_value());
    for (const Format f : {Format::Json, Format::Xml}) {
        auto read = ReadAs<Sample>(f, missing);
        ASSERT_FALSE(read) << Name(f);
        // The error code lets a caller tell a file that does not exist from one that is damaged.
        EXPECT_EQ(read.Code(), ENOENT);
        EXPECT_NE(read.Message().find(missing.string()), std::string::npos) << read.Message();
    }
}

TEST(GenericSerializer, ObjectOfAnotherTypeIsAnError) {
    for (const Format f : FORMATS) {
        SCOPED_TRACE(Name(f));
        TempFolder folder;
        const fs::path path = folder / "sample";
        ASSERT_TRUE(WriteAs(f, path, MakeSample(5), false));
        auto read = ReadAs<Other>(f, path);
        // JSON carries no type name; a sample still has "count", so JSON
        // reads it as Other. Binary and XML know the type.
        if (f == Format::Json) {
            ASSERT_TRUE(read);
            EXPECT_EQ(read->count, 5);
            // Writes {"count":0}, which lacks "ratio" and the rest, so the mapping of Sample
            // throws and the reader turns that into an error naming the wanted type.
            ASSERT_TRUE(WriteAs(f, path, Other{}, false));
            auto wrongShape = ReadAs<Sample>(f, path);
            EXPECT_FALSE(wrongShape);
            EXPECT_NE(wrongShape.Message().find("Sample"), std::string::npos);
        } else {
            ASSERT_FALSE(read);
            // Here the message must name the type found in the file, not just the one asked for.
            EXPECT_NE(read.Message().find("Sample"), std::string::npos) << read.Message();
        }
    }
    const auto bytes = GenericSerializer::SerializeObject(MakeSample(1));
    ASSERT_TRUE(bytes);
    EXPECT_FALSE(GenericSerializer::DeserializeObject<Other>(*bytes));
    EXPECT_FALSE(GenericSerializer::DeserializeObject<Bytes>(*bytes));
    // Without a type argument there is no name to compare, so the same bytes decode and the stored
    // name comes back with the value.
    auto untyped = GenericSerializer::DeserializeObject(*bytes);
    ASSERT_TRUE(untyped);
    EXPECT_EQ(untyped->type, "Sample");
}

TEST(GenericSerializer, DamagedBytesAreCleanErrors) {
    auto encoded = GenericSerializer::SerializeObject(MakeSample(7));
    ASSERT_TRUE(encoded);
    auto decoded = GenericSerializer::DeserializeObject<Sample>(*encoded);
    ASSERT_TRUE(decoded) << decoded.Message();
    EXPECT_EQ(*decoded, MakeSample(7));

    // Every truncation of a whole encoding.
    for (std::size_t n = 0; n < encoded->size(); ++n) {
        const std::span<const std::uint8_t> part(encoded->data(), n);
        EXPECT_FALSE(GenericSerializer::DeserializeObject<Sample>(part)) << n << " bytes";
    }

    // The first three claim far more content than follows them, so a decoder that reserved the
    // claimed size up front would ask for huge amounts of memory. The last two are short but have
    // the wrong shape.
    const std::vector<Bytes> hostile = {
        // A byte string claiming 2^60 bytes.
        {0xA2, 0x64, 't', 'y',  'p',  'e', 0x65, 'b', 'y', 't', 'e', 's', 0x65, 'v', 'a',
         'l',  'u',  'e', 0x5B, 0x10, 0,   0,    0,   0,   0,   0,   0,   1,    2},
        // An array claiming 2^32 items.
        {0x9A, 0xFF, 0xFF, 0xFF, 0xFF, 0x01},
        // A map claiming 2^64-1 members.
        {0xBB, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
        // Not a map of type and value.
        {0x83, 0x01, 0x02, 0x03},
        // A tag.
        {0xC1, 0x00},
    };
    for (const Bytes& bytes : hostile) {
        const auto result = GenericSerializer::DeserializeObject(bytes);
        EXPECT_FALSE(result);
        EXPECT_FALSE(result.Message().empty());
    }

    // Nesting a million levels deep must not exhaust the stack.
    Bytes deep(1'000'000, 0x81);
    // Gives the innermost level its item, so depth is the only thing wrong with the input and the
    // message has to say so.
    deep.push_back(0x00);
    const auto tooDeep = GenericSerializer::DeserializeObject(deep);
    ASSERT_FALSE(tooDeep);
    EXPECT_NE(tooDeep.Message().find("nested deeper"), std::string::npos) << tooDeep.Message();
    // No bracket is closed, so the text is invalid anyway; what counts is that the parser returns
    // an error instead of recursing a million times.
    std::string deepJson(1'000'000, '[');
    EXPECT_FALSE(storage::ParseFirstJsonValue(deepJson));
    std::string deepXml;
    for (int i = 0; i < 2000; ++i) deepXml += "<a t=\"object\">";
    EXPECT_FALSE(storage::JsonFromXml("<Sample t=\"object\">" + deepXml, "Sample"));
}

// A member that its field cannot hold exactly is the wrong type, in every
// format: never a cast into some other number (or undefined behaviour).
TEST(GenericSerializer, MembersTheirFieldsCannotHoldAreCleanErrors) {
    // Wraps a value under the matching type name, so decoding gets past the name check and the
    // member itself decides the outcome.
    const auto cbor = [](const nlohmann::json& value) {
        return nlohmann::json::to_cbor(nlohmann::json{{"type", "Other"}, {"value", value}});
    };
    // A plain conversion to a 32-bit int would let several of these through changed: 3.7 as 3,
    // true as 1, 5000000000 as 705032704 (less 2^32) and 18446744073709551615 as -1. For 1e300 the
    // cast is undefined.
    const nlohmann::json refused[] = {
        {{"count", 1e300}},   {{"count", 3.7}},          {{"count", true}},
        {{"count", "7"}},     {{"count", 5000000000LL}}, {{"count", 18446744073709551615ULL}},
        {{"count", nullptr}},
    };
    for (const nlohmann::json& value : refused) {
        SCOPED_TRACE(value.dump());
        const auto decoded = GenericSerializer::DeserializeObject<Other>(cbor(value));
        ASSERT_FALSE(decoded);
        EXPECT_NE(decoded.Message().find("Not an object of Other"), std::string::npos)
            << decoded.Message();
    }
    // Members the type does not map are ignored, as a plain record reader does.
    const auto fits =
        GenericSerializer::DeserializeObject<Other>(cbor({{"count", -7}, {"extra", 1.5}}));
    ASSERT_TRUE(fits) << fits.Message();
    EXPECT_EQ(fits->count, -7);

    // A double field takes any number, huge ones included.
    nlohmann::json sample = MakeSample(2);
    // The same number was refused for the int field above, so the limit follows from the field's
    // type and not from the number.
    sample["ratio"] = 1e300;
    const auto wide = GenericSerializer::DeserializeObject<Sample>(
        nlohmann::json::to_cbor(nlohmann::json{{"type", "Sample"}, {"value", sample}}));
    ASSERT_TRUE(wide) << wide.Message();
    EXPECT_EQ(wide->ratio, 1e300);

    TempFolder folder;
    const fs::path json = folder / "other.json";
    // Sends a fraction through the JSON file reader, as the cases above all went through the
    // binary decoder.
    WriteFile(json, R"({"count": 2.5})");
    EXPECT_FALSE(GenericSerializer::ReadFromJsonFile<Other>(json));
}

// The type check reads the value back through the mapping; a mapping that
// normalises a value still reads its own kind of member.
TEST(GenericSerializer, MappingsThatNormaliseAValueReadBack) {
    TempFolder folder;
    const Normalised expected{"mixed case", 1.0};
    for (const Format f : FORMATS) {
        SCOPED_TRACE(Name(f));
        const fs::path path = folder / "normalised";
        // The file holds "Mixed CASE" and 2.5, and reading gives "mixed case" and min(1.0, 2.5) =
        // 1.0. A check that demanded equal values after the mapping would refuse this record.
        ASSERT_TRUE(WriteAs(f, path, Normalised{"Mixed CASE", 2.5}, false));
        const auto read = ReadAs<Normalised>(f, path);
        ASSERT_TRUE(read) << read.Message();
        EXPECT_EQ(*read, expected);
    }
    // Its members must still be of their kind.
    const auto wrong = GenericSerializer::DeserializeObject<Normalised>(nlohmann::json::to_cbor(
        nlohmann::json{{"type", "Normalised"}, {"value", {{"name", 3}, {"weight", 1}}}}));
    EXPECT_FALSE(wrong);
}

// What the readers refuse as too large is never written: a write that
// would make the file larger fails and leaves the file as it was.
TEST(GenericSerializer, WritesTheReaderWouldRefuseFail) {
    TempFolder folder;
    const fs::path path = folder / "large";
    const std::size_t limit = GenericSerializer::MAX_FILE_BYTES;
    const Bytes small(100, 7);
    ASSERT_TRUE(GenericSerializer::WriteToBinaryFile(path, small));
    const std::string before = *ReadFile(path);

    // The bytes alone reach the limit exactly, so whatever the encoding adds puts the file over
    // it.
    const Bytes tooLarge(limit, 1);  // plus its encoding's header
    const auto written = GenericSerializer::WriteToBinaryFile(path, tooLarge);
    EXPECT_FALSE(written);
    EXPECT_EQ(written.Code(), EFBIG) << written.Message();
    // Comparing the content shows that the refusal came before the old file was cut or replaced.
    EXPECT_EQ(*ReadFile(path), before);

    // Appending counts what the file already holds.
    const Bytes fitsAlone(limit - 64, 2);
    // The file already holds at least 100 bytes, so appending limit - 64 more gives at least limit
    // + 36. The 64 spare bytes leave room for the encoding's header when the array is written
    // alone.
    EXPECT_FALSE(GenericSerializer::WriteToBinaryFile(path, fitsAlone, true));
    EXPECT_EQ(*ReadFile(path), before);

    // Up to the limit, what is written reads back.
    ASSERT_TRUE(GenericSerializer::WriteToBinaryFile(path, fitsAlone));
    const auto read = GenericSerializer::ReadFromBinaryFile<Bytes>(path);
    ASSERT_TRUE(read) << read.Message();
    // The check above covers only the result; value() throws if the optional inside is empty,
    // where a star would be undefined.
    EXPECT_EQ(read->value().size(), fitsAlone.size());
}

TEST(GenericSerializer, PictureRoundTripAndTheTenByteRule) {
    TempFolder folder;
    storage::TextureData texture = storage::TextureData::Blank(3, 2);
    // As 21 is odd, the values differ for the first 256 bytes, so swapped pixels or rows show. The
    // cast keeps the low eight bits: index 13 would give 274, stored as 18.
    for (std::size_t i = 0; i < texture.pixels.size(); ++i)
        texture.pixels[i] = static_cast<std::uint8_t>(i * 21 + 1);
    const fs::path path = folder / "picture";
    ASSERT_TRUE(GenericSerializer::SaveTexture(texture, path));
    // The file holds an encoded byte array, not a bare PNG file.
    EXPECT_FALSE(ReadFile(path)->starts_with("\x89PNG"));

    auto sprite = GenericSerializer::LoadSprite(path, {100.5f, 2.5f});
    ASSERT_TRUE(sprite) << sprite.Message();
    ASSERT_TRUE(sprite->has_value());
    // Refers into sprite, so sprite must stay unchanged while loaded is in use.
    const storage::SpriteData& loaded = **sprite;
    EXPECT_EQ(loaded.texture->width, 3);
    EXPECT_EQ(loaded.texture->height, 2);
    EXPECT_EQ(loaded.texture->pixels, texture.pixels);
    EXPECT_EQ(loaded.rect, (host::Rect{0, 0, 3, 2}));
    EXPECT_EQ(loaded.pivot, (host::Vector2{0.5f, 0.5f}));
    // Whatever size the caller expects, nothing is made at it.
    for (const host::Vector2 asked : {host::Vector2{1e9f, 1e9f}, host::Vector2{-5, 0}}) {
        auto odd = GenericSerializer::LoadSprite(path, asked);
        ASSERT_TRUE(odd && odd->has_value()) << odd.Message();
        EXPECT_EQ((*odd)->rect, (host::Rect{0, 0, 3, 2}));
    }

    auto missing = GenericSerializer::LoadSprite(folder / "missing", {1, 1});
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->has_value());

    // Marks the boundary: ten bytes count as no picture, without an error, while eleven go on to
    // the PNG decoder and fail there.
    ASSERT_TRUE(GenericSerializer::WriteToBinaryFile(path, Bytes(10, 0x89)));
    auto tenBytes = GenericSerializer::LoadSprite(path, {1, 1});
    ASSERT_TRUE(tenBytes);
    EXPECT_FALSE(tenBytes->has_value());
    ASSERT_TRUE(GenericSerializer::WriteToBinaryFile(path, Bytes(11, 0x89)));
    auto elevenBytes = GenericSerializer::LoadSprite(path, {1, 1});
    EXPECT_FALSE(elevenBytes);
    EXPECT_NE(elevenBytes.Message().find("PNG"), std::string::npos);

    // A header that claims 50000 x 50000 pixels in a few bytes is refused
    // before anything is allocated for it.
    auto png = storage::EncodePng(texture);
    ASSERT_TRUE(png);
    Bytes huge = *png;
    // Two big-endian 32-bit numbers: 0xC3 * 256 + 0x50 = 49920 + 80 = 50000. In a PNG file the
    // width starts at byte 16 and the height at byte 20.
    const std::uint8_t size[] = {0, 0, 0xC3, 0x50, 0, 0, 0xC3, 0x50};
    std::copy(std::begin(size), std::end(size), huge.begin() + 16);
    // A PNG chunk's checksum covers its four type bytes and its data, here 4 + 13 = 17 bytes from
    // offset 12, and is stored right after them at 29. With the old checksum the decoder could
    // refuse the file for that and leave the size check untested.
    const std::uint32_t crc = static_cast<std::uint32_t>(
        host::Crc32(std::string_view(reinterpret_cast<const char*>(huge.data()) + 12, 17)));
    // Stores the highest byte first, as PNG requires, with shifts of 24, 16, 8 and 0.
    for (int i = 0; i < 4; ++i) huge[29 + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
    auto refused = storage::DecodePng(huge);
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.Message().find("50000 x 50000"), std::string::npos) << refused.Message();
}

TEST(Utils, RandomStringsAreLettersOfTheAskedCase) {
    const std::string upper = storage::Utils::GenerateRandomString(8, false);
    const std::string lower = storage::Utils::GenerateRandomString(8, true);
    ASSERT_EQ(upper.size(), 8u);
    ASSERT_EQ(lower.size(), 8u);
    for (const char c : upper) EXPECT_TRUE(c >= 'A' && c <= 'Z') << c;
    for (const char c : lower) EXPECT_TRUE(c >= 'a' && c <= 'z') << c;
    // Zero and negative lengths both give an empty string, not an error.
    EXPECT_EQ(storage::Utils::GenerateRandomString(0, true), "");
    EXPECT_EQ(storage::Utils::GenerateRandomString(-3, false), "");

    // Every letter turns up, none far from its share, and two calls differ.
    std::map<char, int> counts;
    // 26000 letters give each an expected 1000 with a standard deviation of about 31, so the
    // bounds of 800 and 1200 lie more than six deviations away and an even generator practically
    // never fails by chance.
    for (const char c : storage::Utils::GenerateRandomString(26000, false)) ++counts[c];
    EXPECT_EQ(counts.size(), 26u);
    for (const auto& [letter, count] : counts) {
        EXPECT_GT(count, 800) << letter;
        EXPECT_LT(count, 1200) << letter;
    }
    EXPECT_NE(storage::Utils::GenerateRandomString(32, false),
              storage::Utils::GenerateRandomString(32, false));
}

}  // namespace
