// Sound clips in the asset store: a ".wav" file, or a ".sound" recipe, loads as its address and file alone. The audio
// system opens the file itself when the clip is first played, so the game loads and releases its sounds as it does
// any other asset, and a load reads nothing, however often a clip's release and its next play follow each other.
#pragma once
#include "engine/assets/AssetStore.h"

#include <filesystem>

namespace vr {

class SoundAsset : public Asset {};

inline bool IsSoundFile(const std::filesystem::path& file) {
    const std::filesystem::path extension = file.extension();
    return extension == ".wav" || extension == ".sound";
}

}  // namespace vr
