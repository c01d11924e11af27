#pragma once

// The resource bundle of all pictures (rcc's binary format), placed into the program at
// build time; register it with QResource::registerResource before opening a picture.
extern "C" const unsigned char quendal_pictures_rcc[];
