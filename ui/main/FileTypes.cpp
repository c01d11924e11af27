/*
 * Tests file names against the saved-game type by comparing their endings without regard to case,
 * and builds that type from its text constant and fixed codes.
 */
#include "ui/main/FileTypes.h"

#include <algorithm>
#include <cctype>

#include "texts/quendaltexte.h"

namespace FileTypes {

bool nameEndsWith(std::string_view fileName, std::string_view ending) {
    // Guards the iterator arithmetic below; an empty ending matches every name.
    if (ending.size() > fileName.size()) return false;
    return std::equal(ending.begin(), ending.end(), fileName.end() - ending.size(),
                      [](char a, char b) {
                          return std::tolower(static_cast<unsigned char>(a)) ==
                                 std::tolower(static_cast<unsigned char>(b));
                      });
}

bool FileType::matches(std::string_view fileName) const {
    // An empty extension list matches nothing.
    return std::any_of(extensions.begin(), extensions.end(),
                       [&](const std::string& ext) { return nameEndsWith(fileName, ext); });
}

FileType ApplicationText() {
    return {
        quendaltexte::SaveGameKindText(), {".qdl", ".quendal"}, "QDal", "CQdl", "public.content"};
}

}  // namespace FileTypes
