#include "making/InputPicture.h"

#include <string>

#include "making/SystemPicture.h"

#ifdef PIGMENTIA_SVG
#include "making/SvgPicture.h"
#endif

namespace {

bool IsSvg(const std::filesystem::path& path) {
    const auto& name = path.native();
    if (name.size() < 4) return false;
    std::string end;
    for (size_t i = name.size() - 4; i < name.size(); ++i)
        end += char(name[i] >= 'A' && name[i] <= 'Z' ? name[i] - 'A' + 'a' : name[i]);
    return end == ".svg";
}

} // namespace

PictureVerdict ReadPicture(const std::filesystem::path& path, Picture& picture) {
    if (IsSvg(path)) {
#ifdef PIGMENTIA_SVG
        return ReadSvgPicture(path, picture);
#else
        return {PictureRefusal::CANNOT_BE_READ,
                "this build reads PNG, JPEG, BMP and GIF pictures, not SVG"};
#endif
    }
    return ReadSystemPicture(path, picture);
}
