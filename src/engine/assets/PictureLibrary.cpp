#include "engine/assets/PictureLibrary.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"

#include <fstream>
#include <sstream>

namespace vr {
namespace {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

PictureLibrary* installed = nullptr;

}  // namespace

PictureLibrary* PictureLibrary::Installed() { return installed; }
void PictureLibrary::Install(PictureLibrary* library) { installed = library; }

PictureLibrary::PictureLibrary(Options options)
    : options_(std::move(options)), cache_(options_.cache), atlas_(options_.atlas) {
    Scan();
}

PictureLibrary::~PictureLibrary() {
    if (installed == this) installed = nullptr;
}

void PictureLibrary::Scan() {
    for (const auto& folder : options_.generated) {
        std::error_code missing;
        if (std::filesystem::is_directory(folder, missing)) ScanFolder(folder);
    }
    ScanFolder(options_.root);
}

void PictureLibrary::ScanFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::recursive_directory_iterator it(folder, error), end;
    if (error) {
        Log::Error("pictures: cannot read the asset folder {}: {}", folder.string(), error.message());
        return;
    }
    for (; it != end; it.increment(error)) {
        if (error) break;
        if (!it->is_regular_file()) continue;
        const auto& path = it->path();
        const auto extension = path.extension();
        if (extension != ".svg" && extension != ".alias") continue;
        auto relative = path.lexically_relative(folder);
        relative.replace_extension();
        std::string address = relative.generic_string();
        Entry entry{extension == ".svg" ? Kind::Svg : Kind::Alias, path};
        auto [at, added] = entries_.try_emplace(address, std::move(entry));
        if (!added) {
            Log::Error("{}:1: {} is also the address of {}", path.string(), address, at->second.file.string());
        }
    }
}

bool PictureLibrary::Has(std::string_view address) const { return entries_.find(address) != entries_.end(); }

std::vector<std::string> PictureLibrary::Addresses() const {
    std::vector<std::string> addresses;
    addresses.reserve(entries_.size());
    for (const auto& [address, entry] : entries_) addresses.push_back(address);
    return addresses;
}

std::optional<std::string> PictureLibrary::AddressOf(const std::filesystem::path& file) const {
    auto inFolder = [&](const std::filesystem::path& folder) -> std::optional<std::string> {
        auto relative = file.lexically_normal().lexically_relative(folder.lexically_normal());
        if (relative.empty() || *relative.begin() == "..") return std::nullopt;
        relative.replace_extension();
        std::string address = relative.generic_string();
        if (!Has(address)) return std::nullopt;
        return address;
    };
    for (const auto& folder : options_.generated)
        if (auto address = inFolder(folder)) return address;
    return inFolder(options_.root);
}

const Picture* PictureLibrary::Find(std::string_view address) {
    auto it = entries_.find(address);
    if (it == entries_.end()) return nullptr;
    Entry& entry = it->second;
    if (entry.state == State::Unused) Load(entry);
    return entry.state == State::Ready ? entry.picture.get() : nullptr;
}

void PictureLibrary::Preload(std::string_view prefix) {
    for (auto& [address, entry] : entries_) {
        if (entry.state == State::Unused && std::string_view(address).starts_with(prefix)) Load(entry);
    }
}

void PictureLibrary::SetScale(float scale) {
    if (scale == options_.scale) return;
    options_.scale = scale;
    atlas_.Clear();
    ++generation_;
    for (auto& [address, entry] : entries_) {
        if (entry.state == State::Ready) Load(entry);
    }
}

void PictureLibrary::Release() {
    atlas_.Clear();
    ++generation_;
    for (auto& [address, entry] : entries_) {
        if (entry.state != State::Ready) continue;
        entry.state = State::Unused;
        *entry.picture = Picture{};
    }
}

int64_t PictureLibrary::PageBytes() const {
    int64_t bytes = 0;
    for (const AtlasPage& page : atlas_.Pages())
        bytes += static_cast<int64_t>(page.bitmap.width) * page.bitmap.height * static_cast<int64_t>(sizeof(Rgba8));
    return bytes;
}

bool PictureLibrary::ReleaseOverBudget() {
    const int64_t held = PageBytes();
    if (held <= options_.budgetBytes) return false;
    Log::Info("pictures: the atlas pages hold {} MB, past the budget of {} MB; letting them go", held >> 20,
              options_.budgetBytes >> 20);
    Release();
    return true;
}

bool PictureLibrary::Load(Entry& entry) {
    auto text = ReadFile(entry.file);
    std::optional<CachedPicture> made;
    if (!text) {
        Log::Error("{}:1: cannot read the picture", entry.file.string());
    } else {
        made = Make(entry, *text);
    }
    if (!made) {
        entry.state = State::Broken;
        if (entry.picture) *entry.picture = Picture{};
        ++stats_.failed;
        return false;
    }
    const AtlasPlacement placed = atlas_.Add(made->pixels);
    const auto& page = atlas_.Pages()[static_cast<size_t>(placed.page)].bitmap;
    if (!entry.picture) entry.picture = std::make_unique<Picture>();
    Picture& p = *entry.picture;
    p.page = placed.page;
    p.pixelOrigin = {placed.x, placed.y};
    p.pixelSize = {made->pixels.width, made->pixels.height};
    p.uv = UvFromPixels(Rect::FromCorner(glm::vec2(p.pixelOrigin), glm::vec2(p.pixelSize)), {page.width, page.height});
    p.size = made->info.size;
    p.slice = made->info.slice;
    p.pivot = made->info.pivot;
    entry.state = State::Ready;
    return true;
}

std::optional<CachedPicture> PictureLibrary::Make(const Entry& entry, std::string_view text) {
    if (entry.kind == Kind::Alias) return MakeAlias(entry, text);
    const float scale = options_.scale;
    const uint64_t key = KeyHasher().Add("svg").Add(text).Add(scale).Value();
    if (auto cached = cache_.Load(scale, key)) {
        ++stats_.cacheHits;
        return cached;
    }
    const std::string file = entry.file.string();
    auto info = ReadSvgInfo(file, text);
    if (!info) return std::nullopt;
    auto pixels = RasteriseSvg(file, text, *info, scale);
    if (!pixels) return std::nullopt;
    ++stats_.rasterised;
    CachedPicture made{*info, std::move(*pixels)};
    cache_.Store(scale, key, made);
    return made;
}

std::optional<CachedPicture> PictureLibrary::MakeAlias(const Entry& entry, std::string_view text) {
    const std::string file = entry.file.string();
    auto alias = ParseAlias(file, text, GetPalette());
    if (!alias) return std::nullopt;
    auto original = entries_.find(alias->of);
    if (original == entries_.end() || original->second.kind != Kind::Svg) {
        Log::Error("{}: of=\"{}\" must name an SVG picture{}", alias->where, alias->of,
                   original == entries_.end() ? "; there is none by that address" : ", not another alias");
        return std::nullopt;
    }
    const std::string originalFile = original->second.file.string();
    auto originalText = ReadFile(original->second.file);
    if (!originalText) {
        Log::Error("{}:1: cannot read the picture", originalFile);
        return std::nullopt;
    }
    const float scale = options_.scale;
    const uint64_t key = KeyHasher().Add("alias").Add(text).Add(*originalText).Add(paletteText_).Add(scale).Value();
    if (auto cached = cache_.Load(scale, key)) {
        ++stats_.cacheHits;
        return cached;
    }
    auto info = ReadSvgInfo(originalFile, *originalText);
    if (!info) return std::nullopt;
    if (alias->crop && (alias->crop->x + alias->crop->z > info->size.x + 0.01f ||
                        alias->crop->y + alias->crop->w > info->size.y + 0.01f)) {
        Log::Error("{}: the crop reaches outside {}, which is {} by {}", alias->where, alias->of, info->size.x,
                   info->size.y);
        return std::nullopt;
    }
    auto pixels = RasteriseSvg(originalFile, *originalText, *info, scale * alias->scale, alias->recolours);
    if (!pixels) return std::nullopt;
    ++stats_.rasterised;
    CachedPicture made{AliasInfo(*alias, *info), ApplyAlias(*alias, std::move(*pixels), scale)};
    cache_.Store(scale, key, made);
    return made;
}

const Palette& PictureLibrary::GetPalette() {
    if (palette_) return *palette_;
    palette_.emplace();
    auto it = entries_.find(options_.palette);
    if (it == entries_.end()) return *palette_;
    auto text = ReadFile(it->second.file);
    if (!text) return *palette_;
    paletteText_ = *text;
    if (auto read = ReadPalette(it->second.file.string(), *text)) palette_ = std::move(*read);
    return *palette_;
}

}  // namespace vr
