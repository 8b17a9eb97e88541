/*
 * Reports how much memory the engine's loaded resources take, kind by kind. For each kind it first
 * lets the asset store unload what is unused, then gathers the items from the engine, sorts the
 * large ones with a single sum for the small ones, and logs them if asked. The full report runs
 * this over a fixed list of kinds, adding each into one running total, and ends with the summary
 * lines.
 */
#include "core/MemoryU.h"

#include "core/CoreState.h"
#include "engine/Engine.h"
#include "engine/anim/ParticleEmitter.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/base/StableSort.h"
#include "engine/render/Renderer.h"
#include "engine/render/Textures.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace vr {
namespace {

// One divided by 1048576, so sizes are in binary megabytes: 4194304 bytes come out as 4.00.
constexpr double kBytesToMb = 9.536743e-7;

// A size above zero marks a plain picture; for the other kinds it stays zero, and the report
// relies on that to choose the log format.
struct Item {
    std::string name;
    double mb;
    glm::ivec2 size{0, 0};
};

// What the engine holds of one kind.
std::vector<Item> ItemsOf(const std::string& kind) {
    // Without an engine, or for a kind with no branch below, the list stays empty and the caller
    // still reports a zero remainder.
    std::vector<Item> items;
    Engine* engine = CoreState::Current().GetEngine();
    if (!engine) return items;
    if (kind == "AudioClip") {
        for (const auto& clip : engine->Audio().CachedClips())
            items.push_back({clip.address, static_cast<double>(clip.bytes) * kBytesToMb});
    } else if (kind == "Texture2D" || kind == "RenderTexture" || kind == "Font") {
        for (const auto& t : engine->GetRenderer().GetTextures().List()) {
            // The three tests exclude each other, so a texture is counted under one kind and never
            // twice in the grand total.
            bool wanted = kind == "RenderTexture" ? t.kind == TextureKind::Target
                          : kind == "Font"        ? t.kind == TextureKind::Text
                                                  : t.kind != TextureKind::Target && t.kind != TextureKind::Text;
            // Only plain pictures are reported with their size in pixels.
            glm::ivec2 pixels = kind == "Texture2D" ? t.size : glm::ivec2(0);
            if (wanted) items.push_back({t.name, static_cast<double>(t.bytes) * kBytesToMb, pixels});
        }
    } else if (kind == "ParticleSystem") {
        // Emitters are listed by node name at 0 MB, from both the scene and the persistent tree,
        // so they show up without adding to the totals.
        for (Node* root : {&engine->GetWorld().SceneRoot(), &engine->GetWorld().PersistentRoot()})
            for (auto* emitter : root->GetAllInChildren<ParticleEmitter>(true))
                items.push_back({emitter->GetNode().Name(), 0.0});
    } else if (kind == "Shader") {
        items.push_back({"Sprite", 0.0});  // the one batching shader
    }
    return items;
}

}  // namespace

MemoryU::Entries MemoryU::PrintMemoryStatics_(const std::string& kind, double& totalSize, double& totalTypeSize,
                                              bool printLog) {
    // The kind's total starts afresh on each call, while totalSize is added to and must be
    // initialised by the caller.
    totalTypeSize = 0;
    // What nothing holds any more would only swell the report.
    if (Engine* engine = CoreState::Current().GetEngine()) engine->Assets().UnloadUnused();
    Entries entries;
    double other = 0;
    std::vector<Item> items = ItemsOf(kind);
    std::set<std::string> textures;
    for (const auto& item : items) {
        totalTypeSize += item.mb;
        if (item.size.x > 0) textures.insert(item.name);
        if (item.mb > kMinSize)
            entries.emplace_back(item.name, item.mb);
        else
            other += item.mb;
    }
    // Added even when nothing was small, so the result is never empty and its length is the number
    // of large items plus one.
    entries.emplace_back("Other Total", other);
    // Ascending by size, so the largest entry is logged last; the remainder takes its place by
    // size like the others.
    StableSort(entries, [](const auto& a, const auto& b) { return a.second < b.second; });
    totalSize += totalTypeSize;
    if (printLog) {
        for (const auto& [name, mb] : entries) {
            // Entries carry just a name and a size in MB, so the pixel size is looked up again by
            // name among the items.
            auto texture =
                std::find_if(items.begin(), items.end(), [&](const Item& i) { return i.name == name && i.size.x > 0; });
            if (texture != items.end()) {
                // Skipped in the log only: these pictures still count in the totals and stay in
                // the returned entries.
                if (name.find("Gizmo") != std::string::npos) continue;
                Log::Info("Memory {}: {} |  {} x {} size: {:.2f} MB", kind, name, texture->size.x, texture->size.y, mb);
            } else {
                Log::Info("Memory {}: {} |  size: {:.2f} MB", kind, name, mb);
            }
        }
    }
    return entries;
}

void MemoryU::PrintMemoryStatics() {
    double total = 0;
    double texture2D = 0;
    // The kinds with a summary line, which come after every kind's entries.
    std::vector<std::string> summaries;
    for (const char* kind : {"AudioClip", "Mesh", "Font", "ParticleSystem", "Shader", "RenderTexture", "Texture2D"}) {
        double kindTotal = 0;
        Entries entries = PrintMemoryStatics_(kind, total, kindTotal, true);
        std::string_view k = kind;
        if (k == "Shader" || k == "RenderTexture" || k == "Texture2D")
            summaries.push_back(
                fmt::format("Total Memory {} Count: {}  Size: {:.2f} MB", k, entries.size(), kindTotal));
        // Kept aside because kindTotal ends with this pass, while the closing line shows the
        // picture total next to the grand total.
        if (k == "Texture2D") texture2D = kindTotal;
    }
    for (const auto& line : summaries) Log::Info("{}", line);
    Log::Info("Total Memory Total  Size: {:.2f} MB Texture2D Size: {:.2f} MB", total, texture2D);
    Log::Info("{}", std::string(89, '-'));
}

}  // namespace vr
