#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "host/core/Vector2.h"
#include "host/io/FileSystem.h"
#include "storage/GenericSerializerFormats.h"
#include "storage/GenericSerializerImages.h"

namespace storage {

// Storing data in files: the crash-safe text file, objects in binary (CBOR),
// JSON and XML files and as bytes, and pictures as PNG data. Nothing here
// throws or logs: every failure comes back to the caller as an error with a
// message, and every file is closed on every path.
class GenericSerializer {
public:
    // The one binary formatter every binary operation shares.
    static const BinaryFormatter formatter;

    // See host::SecureTextFile: readers get the whole old or the whole new
    // text whatever stops the write, and a returned write is on the device.
    static host::IoStatus WriteAllTextSecure(const std::filesystem::path& path,
                                             std::string_view text);
    static host::IoResult<std::string> ReadAllTextSecure(const std::filesystem::path& path);

    template <typename T>
    static host::IoStatus WriteToBinaryFile(const std::filesystem::path& filePath,
                                            const T& objectToWrite, bool append = false) {
        auto encoded = SerializeObject(objectToWrite);
        if (!encoded) return encoded.Status();
        return WriteBytes(filePath, *encoded, append);
    }

    // None when the file does not exist; an error when it holds no T.
    template <typename T>
    static host::IoResult<std::optional<T>> ReadFromBinaryFile(
        const std::filesystem::path& filePath) {
        auto bytes = ReadBytes(filePath);
        if (!bytes) {
            if (bytes.Code() == ENOENT) return std::optional<T>();
            return bytes.Status();
        }
        auto object = DeserializeObject<T>(*bytes);
        if (!object) return Located(object.Status(), filePath);
        return std::optional<T>(std::move(*object));
    }

    template <typename T>
    static host::IoStatus WriteToJsonFile(const std::filesystem::path& filePath,
                                          const T& objectToWrite, bool append = false) {
        // The whole text first: a mapping that fails leaves the file alone.
        auto value = ToJsonValue(objectToWrite);
        if (!value) return value.Status();
        std::string text;
        try {
            text = value->dump();
        } catch (const nlohmann::json::exception& e) {
            return host::IoStatus::Fail(std::string("Cannot write JSON: ") + e.what());
        }
        return WriteText(filePath, text, append);
    }

    // A missing file is an error.
    template <typename T>
    static host::IoResult<T> ReadFromJsonFile(const std::filesystem::path& filePath) {
        auto text = ReadText(filePath);
        if (!text) return text.Status();
        auto value = ParseFirstJsonValue(*text);
        if (!value) return Located(value.Status(), filePath);
        auto object = FromJsonValue<T>(*value);
        if (!object) return Located(object.Status(), filePath);
        return object;
    }

    template <typename T>
    static host::IoStatus WriteToXmlFile(const std::filesystem::path& filePath,
                                         const T& objectToWrite, bool append = false) {
        auto value = ToJsonValue(objectToWrite);
        if (!value) return value.Status();
        auto xml = XmlFromJson(SerialTypeName<T>(), *value, !append || !HasContent(filePath));
        if (!xml) return xml.Status();
        return WriteText(filePath, *xml, append);
    }

    // A missing file is an error; so is an XML object of another type.
    template <typename T>
    static host::IoResult<T> ReadFromXmlFile(const std::filesystem::path& filePath) {
        auto text = ReadText(filePath);
        if (!text) return text.Status();
        auto value = JsonFromXml(*text, SerialTypeName<T>());
        if (!value) return Located(value.Status(), filePath);
        auto object = FromJsonValue<T>(*value);
        if (!object) return Located(object.Status(), filePath);
        return object;
    }

    template <typename T>
    static host::IoResult<Bytes> SerializeObject(const T& serializableObject) {
        auto value = ToJsonValue(serializableObject);
        if (!value) return value.Status();
        return SerializeObject(SerializedObject{std::string(SerialTypeName<T>()), *value});
    }
    static host::IoResult<Bytes> SerializeObject(const SerializedObject& serializableObject);

    // An object of another type is an error, as is anything that is not
    // one whole encoded object.
    template <typename T>
    static host::IoResult<T> DeserializeObject(std::span<const std::uint8_t> serializedBytes) {
        auto object = DeserializeObject(serializedBytes);
        if (!object) return object.Status();
        if (object->type != SerialTypeName<T>()) {
            return host::IoStatus::Fail("Holds an object of type " + object->type + ", not " +
                                        std::string(SerialTypeName<T>()));
        }
        return FromJsonValue<T>(object->value);
    }
    static host::IoResult<SerializedObject> DeserializeObject(
        std::span<const std::uint8_t> serializedBytes);

    // The texture's pixels as PNG, kept as a byte array in a binary file.
    static host::IoStatus SaveTexture(const TextureData& texture,
                                      const std::filesystem::path& path);
    // The picture stored by SaveTexture, at its stored size; none when the
    // file does not exist or holds 10 bytes or fewer. `dimensions` is the size
    // a caller expects; the picture's own size wins, so it is not used.
    static host::IoResult<std::optional<SpriteData>> LoadSprite(const std::filesystem::path& path,
                                                                host::Vector2 dimensions);

    // Files larger than this are refused rather than read into memory.
    static constexpr std::size_t MAX_FILE_BYTES = 64u << 20;

private:
    static host::IoStatus WriteBytes(const std::filesystem::path& path,
                                     std::span<const std::uint8_t> bytes, bool append);
    static host::IoStatus WriteText(const std::filesystem::path& path, std::string_view text,
                                    bool append);
    static host::IoResult<Bytes> ReadBytes(const std::filesystem::path& path);
    static host::IoResult<std::string> ReadText(const std::filesystem::path& path);
    static bool HasContent(const std::filesystem::path& path);
    static host::IoStatus Located(const host::IoStatus& status, const std::filesystem::path& path);
};

}  // namespace storage
