/*
 * Moves text, objects and pictures between memory and files. Plain text and binary data share
 * WriteText and ReadText, so one size limit governs both directions; the secure text pair goes
 * through SecureTextFile instead. Pictures are PNG bytes wrapped as a binary object, so
 * SaveTexture's files are read back with LoadSprite and are not bare PNG files.
 */
#include "storage/GenericSerializer.h"

#include <cerrno>

#include "host/io/SecureTextFile.h"

namespace storage {

const BinaryFormatter GenericSerializer::formatter{};

host::IoStatus GenericSerializer::WriteAllTextSecure(const std::filesystem::path& path,
                                                     std::string_view text) {
    return host::SecureTextFile(path).Write(text);
}

host::IoResult<std::string> GenericSerializer::ReadAllTextSecure(
    const std::filesystem::path& path) {
    return host::SecureTextFile(path).Read();
}

host::IoResult<Bytes> GenericSerializer::SerializeObject(
    const SerializedObject& serializableObject) {
    try {
        // The JSON library reports failure by throwing; the catch turns that into a status, as
        // callers expect.
        return formatter.Encode(serializableObject);
    } catch (const nlohmann::json::exception& e) {
        return host::IoStatus::Fail(std::string("Cannot encode: ") + e.what());
    }
}

host::IoResult<SerializedObject> GenericSerializer::DeserializeObject(
    std::span<const std::uint8_t> serializedBytes) {
    return formatter.Decode(serializedBytes);
}

host::IoStatus GenericSerializer::SaveTexture(const TextureData& texture,
                                              const std::filesystem::path& path) {
    // Encoding comes before the file is opened, so a texture that cannot be encoded leaves an
    // existing picture in place.
    auto png = EncodePng(texture);
    if (!png) return png.Status();
    // Replaces rather than appends: reading accepts exactly one encoded object, so a second one
    // behind it would make the file unreadable.
    return WriteToBinaryFile(path, *png, false);
}

host::IoResult<std::optional<SpriteData>> GenericSerializer::LoadSprite(
    const std::filesystem::path& path, [[maybe_unused]] host::Vector2 dimensions) {
    auto stored = ReadFromBinaryFile<Bytes>(path);
    if (!stored) return stored.Status();
    // The inner optional is empty for a missing file. The size is that of the stored PNG bytes,
    // without their wrapping: 10 bytes count as no picture, 11 go to the decoder.
    if (!*stored || (*stored)->size() <= 10) return std::optional<SpriteData>();
    // Loading gives the texture the stored picture's size, so no texture is
    // made at the asked size first: a caller's huge or odd dimensions cost
    // nothing, and a picture that does not decode is an error either way.
    auto decoded = DecodePng(**stored);
    // DecodePng gets only bytes and cannot name the file, so the path is added here.
    if (!decoded) return Located(decoded.Status(), path);
    auto texture = std::make_shared<TextureData>(std::move(*decoded));
    SpriteData sprite;
    // Covers the whole texture, so a 64 by 32 picture gets {0, 0, 64, 32}; the pivot below is its
    // centre.
    sprite.rect = {0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)};
    sprite.pivot = {0.5f, 0.5f};
    // Moved last, because the rect above still reads the size through this pointer.
    sprite.texture = std::move(texture);
    return std::optional<SpriteData>(std::move(sprite));
}

host::IoStatus GenericSerializer::WriteBytes(const std::filesystem::path& path,
                                             std::span<const std::uint8_t> bytes, bool append) {
    // The view carries its length, so zero bytes in the data do not end the write early.
    return WriteText(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), append);
}

host::IoStatus GenericSerializer::WriteText(const std::filesystem::path& path,
                                            std::string_view text, bool append) {
    // A file its own reader would refuse is never made: what fits is what
    // reads back.
    std::error_code missing;
    const std::uintmax_t existing = append ? std::filesystem::file_size(path, missing) : 0;
    // On an error file_size returns the largest value of its type, and adding to that would wrap,
    // so an append to a missing file counts from 0. Appending 5 MiB to 60 MiB gives 65 MiB, over
    // the limit of 64; exactly 64 still passes.
    const std::uintmax_t total = (missing ? 0 : existing) + text.size();
    if (total > MAX_FILE_BYTES)
        return host::IoStatus::Fail("Cannot write " + path.string() + ": " + std::to_string(total) +
                                        " bytes is more than the " +
                                        std::to_string(MAX_FILE_BYTES) + " that can be read back",
                                    EFBIG);
    auto& fs = host::FileSystem::Real();
    // Opened only after the size check, since CreateTruncate empties an existing file and a
    // refused write must not.
    auto opened = host::FileHandle::Open(
        fs, path, append ? host::OpenMode::Append : host::OpenMode::CreateTruncate);
    if (!opened) return opened.Status();
    if (auto written = opened->Write(text); !written) return Located(written, path);
    // A failure that shows only on closing also makes the write fail.
    if (auto closed = opened->Close(); !closed) return Located(closed, path);
    return {};
}

host::IoResult<Bytes> GenericSerializer::ReadBytes(const std::filesystem::path& path) {
    auto text = ReadText(path);
    if (!text) return text.Status();
    return Bytes(text->begin(), text->end());
}

host::IoResult<std::string> GenericSerializer::ReadText(const std::filesystem::path& path) {
    // The same limit as in WriteText, so the two must change together.
    return host::FileSystem::Real().ReadFile(path, MAX_FILE_BYTES);
}

bool GenericSerializer::HasContent(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // A missing file counts as empty, so WriteToXmlFile treats an append to it like a fresh file.
    return !error && size > 0;
}

host::IoStatus GenericSerializer::Located(const host::IoStatus& status,
                                          const std::filesystem::path& path) {
    // Success passes through unchanged, and a message that already names the path does not get it
    // twice.
    if (status || status.Message().find(path.string()) != std::string::npos) return status;
    // The code is carried over so that callers can still tell failures apart by it.
    return host::IoStatus::Fail(status.Message() + " (" + path.string() + ")", status.Code());
}

}  // namespace storage
