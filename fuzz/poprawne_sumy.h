// Any bytes made into a settings set the loader's checks let through: the fuzz targets that reach
// past the checksums share one way of making them hold, so that what one target keeps in its
// corpus means the same set to another.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "model/sett.h"

// The set the loader makes of the bytes once the media length is taken from their size (whole
// blocks only, the bytes over them dropped) and every checksum and the check byte are made to
// hold; nothing when it refuses them. The messages it would show are answered unseen.
std::unique_ptr<sett> wczytaj_z_poprawnymi_sumami(const std::uint8_t* dane, std::size_t n);
