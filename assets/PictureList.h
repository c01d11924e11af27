#pragma once

// Every picture of the game with its width and height in pixels at 1x; each also exists
// as "<name>@2x" at twice the size. The drawing tool paints them from this list, the
// shell names its accessors after it and the tests check the resources against it.
// Names are case-sensitive: the program asks for them letter for letter.
#define QUENDAL_PICTURES(X)           \
    X(Quendal32, 32, 32)              \
    X(Quendal64, 64, 64)              \
    X(nefrak32, 32, 32)               \
    X(SizeSmPict, 17, 15)             \
    X(SizeBigPict, 18, 15)            \
    X(CompradorClose640, 14, 19)      \
    X(Overloadengl640, 93, 22)        \
    X(Overloadger640, 93, 22)         \
    X(Kaufen10, 32, 32)               \
    X(Verkaufen, 32, 32)              \
    X(Bank9, 32, 32)                  \
    X(Crane, 32, 32)                  \
    X(Hafen6, 32, 32)                 \
    X(Schiff, 32, 32)                 \
    X(cannon6, 32, 32)                \
    X(ElderMorrek2, 32, 32)           \
    X(PrefsNamePict, 32, 32)          \
    X(blue640, 395, 180)              \
    X(blue1024, 561, 243)             \
    X(blue1600, 756, 327)             \
    X(Piraten100, 56, 48)             \
    X(Piraten75, 42, 36)              \
    X(Piraten200, 78, 66)             \
    X(Piraten175, 68, 58)             \
    X(Piraten300, 96, 75)             \
    X(Piraten275, 88, 69)             \
    X(StartfensterBild640, 460, 298)  \
    X(StartfensterBild1024, 615, 405) \
    X(StartfensterBild1600, 825, 543) \
    X(Qd640Bright, 203, 153)          \
    X(Qd640Dark, 203, 153)            \
    X(Qd1024Bright, 295, 200)         \
    X(Qd1024Dark, 295, 200)           \
    X(Qd1600Bright, 396, 270)         \
    X(Qd1600Dark, 396, 270)           \
    X(SavedGmsBg144Bright, 144, 74)   \
    X(SavedGmsBg144Dark, 144, 74)     \
    X(SavedGmsBg144mBright, 144, 74)  \
    X(SavedGmsBg144mDark, 144, 74)    \
    X(SavedGmsBg144hBright, 144, 74)  \
    X(SavedGmsBg144hDark, 144, 74)    \
    X(SavedGmsBg234Bright, 234, 120)  \
    X(SavedGmsBg234Dark, 234, 120)    \
    X(SavedGmsBg234mBright, 234, 120) \
    X(SavedGmsBg234mDark, 234, 120)   \
    X(SavedGmsBg234hBright, 234, 120) \
    X(SavedGmsBg234hDark, 234, 120)   \
    X(SavedGmsBg325Bright, 325, 167)  \
    X(SavedGmsBg325Dark, 325, 167)    \
    X(SavedGmsBg325mBright, 325, 167) \
    X(SavedGmsBg325mDark, 325, 167)   \
    X(SavedGmsBg325hBright, 325, 167) \
    X(SavedGmsBg325hDark, 325, 167)

namespace assets {

struct ListedPicture {
    const char* name;
    int width, height;
};

#define QUENDAL_LISTED_PICTURE(name, width, height) ListedPicture{#name, width, height},
inline constexpr ListedPicture kPictures[] = {QUENDAL_PICTURES(QUENDAL_LISTED_PICTURE)};
#undef QUENDAL_LISTED_PICTURE

}  // namespace assets
