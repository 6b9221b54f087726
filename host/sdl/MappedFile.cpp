/*
 * Gives a file's bytes as one read-only block. Open tries mmap first and falls back to reading
 * into the vector; data and size describe whichever worked, and mapped tells the destructor
 * whether there is anything to unmap.
 */
#include "host/sdl/MappedFile.h"

#include <fstream>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#define HOST_SDL_CAN_MAP 1
#endif

namespace host::sdl {

std::unique_ptr<MappedFile> MappedFile::Open(const std::filesystem::path& path) {
    std::unique_ptr<MappedFile> file(new MappedFile());
#ifdef HOST_SDL_CAN_MAP
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        struct stat info {};
        // mmap rejects a length of zero, and only a regular file has a dependable st_size.
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
            void* address =
                ::mmap(nullptr, std::size_t(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (address != MAP_FAILED) {
                file->data = static_cast<const char*>(address);
                file->size = std::size_t(info.st_size);
                file->mapped = true;
            }
        }
        ::close(fd);
        // The mapping stays valid after its descriptor is closed.
        if (file->mapped) return file;
    }
#endif
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return nullptr;
    // The stream was opened at its end, so the position is the size.
    const std::streamoff size = in.tellg();
    if (size <= 0) return nullptr;
    file->copy.resize(std::size_t(size));
    in.seekg(0);
    if (!in.read(file->copy.data(), size)) return nullptr;
    file->data = file->copy.data();
    file->size = file->copy.size();
    return file;
}

MappedFile::~MappedFile() {
#ifdef HOST_SDL_CAN_MAP
    if (mapped) ::munmap(const_cast<char*>(data), size);
#endif
}

}  // namespace host::sdl
