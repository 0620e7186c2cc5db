/*
 * Makes pictures from SVG files by name, and lets pixels made at run time be shown through the
 * same handle. A Picture shares a Drawing that lookUp() opens on first use and keeps for the life
 * of the process. Opening reads only the root tag for the measures; librsvg parses the document
 * later, anew for each paint. A LivePicture shares its pixels with the pictures it gives out, so
 * each show() reaches them all.
 */
#include "platform/render/Picture.h"

#include <librsvg/rsvg.h>

#include <array>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "platform/base/AssetFolder.h"
#include "platform/base/Log.h"
#include "platform/render/Drawing.h"

namespace Nimbrook {
namespace {

// Gives nothing when the attribute is missing or holds fewer than four numbers. They must be
// parted by spaces, as a comma stops the stream: "0 0 24 24" is read, "0,0,24,24" is not.
std::optional<std::array<float, 4>> fourNumbers(const std::string& tag,
                                                const std::string& attribute) {
    const auto start = tag.find(attribute + "=\"");
    if (start == tag.npos) return std::nullopt;
    std::istringstream text(tag.substr(start + attribute.size() + 2));
    std::array<float, 4> numbers{};
    for (float& number : numbers) text >> number;
    return text ? std::optional(numbers) : std::nullopt;
}

class SvgDrawing : public Drawing {
public:
    static std::shared_ptr<const Drawing> open(const std::string& name) {
        auto drawing = std::make_shared<SvgDrawing>();
        drawing->name = name;
        drawing->file_ = assetFolder() / "art" / (name + ".svg");
        std::string rootTag;
        // Only what stands before the first '>' is searched, so the svg element must open the
        // file, with no XML declaration ahead of it. A missing file leaves the tag empty and ends
        // in the null below.
        std::getline(std::ifstream(drawing->file_), rootTag, '>');
        const auto view = fourNumbers(rootTag, "viewBox");
        if (!view) return nullptr;
        const auto [x, y, width, height] = *view;
        // SVG counts y downwards and the box upwards, so top and bottom change places: a viewBox
        // of -10 -20 30 40 gives a box from (-10, -20) to (20, 20).
        drawing->box = {{x, -y - height}, {x + width, -y}};
        if (const auto slice = fourNumbers(rootTag, "data-slice")) {
            const auto [left, top, right, bottom] = *slice;
            // A middle of no width or height still needs a line of pixels to stretch.
            const Vec2 min = drawing->box.min + Vec2(left, bottom);
            drawing->middle = {min, glm::max(drawing->box.max - Vec2(right, top), min + 0.01f)};
        }
        return drawing;
    }

    Bitmap render(int width, int height) const override {
        return paintBox(width, height, [this](cairo_t* context) { paint(context); });
    }

    bool paintsInBands() const override { return true; }

    void renderRows(Bitmap& bitmap, int top, int rows) const override {
        paintRows(bitmap, top, rows, [this](cairo_t* context) { paint(context); });
    }

private:
    void paint(cairo_t* context) const {
        const RsvgRectangle viewport{box.min.x, -box.max.y, box.size().x, box.size().y};
        GError* error = nullptr;
        if (RsvgHandle* document = rsvg_handle_new_from_file(file_.c_str(), &error)) {
            rsvg_handle_render_document(document, context, &viewport, &error);
            g_object_unref(document);
        }
        if (error) Log::defect("picture '{}' cannot be drawn: {}", name, error->message);
        g_clear_error(&error);
    }

    std::filesystem::path file_;
};

// The art never changes while the app runs, so all the engines of a process share this.
const std::shared_ptr<const Drawing>& lookUp(const std::string& name) {
    static std::unordered_map<std::string, std::shared_ptr<const Drawing>> known;
    // A null from open() stays in the map, so a missing file is looked for only once.
    const auto [entry, isNew] = known.try_emplace(name);
    if (isNew) entry->second = SvgDrawing::open(name);
    return entry->second;
}

}  // namespace

Picture::Picture(const char* name) : Picture(std::string(name ? name : "")) {}

Picture::Picture(const std::string& name) : drawing_(lookUp(name)) {
    if (!drawing_ && !name.empty()) {
        Log::defect("no picture '{}': add its symbol to {}.svg under assets/art", name,
                    name.substr(0, name.find('/')));
    }
}

bool Picture::exists(const std::string& name) {
    return lookUp(name) != nullptr;
}

const std::string& Picture::name() const {
    static const std::string none;
    return drawing_ ? drawing_->name : none;
}

// Without a slash find() gives npos, which wraps to 0 when 1 is added, so the whole name is
// returned.
std::string Picture::id() const {
    return name().substr(name().find('/') + 1);
}

Rect Picture::box() const {
    return drawing_ ? drawing_->box : Rect();
}

bool Picture::isSolidAt(Vec2 point) const {
    constexpr int side = 160;
    if (!box().contains(point)) return false;
    // A held finger asks about the same few pictures on every frame.
    static std::unordered_map<std::string, std::vector<bool>> inkByName;
    std::vector<bool>& ink = inkByName[name()];
    // Nameless pictures would all share one entry, so they count as solid throughout their box.
    if (name().empty()) return true;
    if (ink.empty()) {
        const Bitmap small = drawing_->render(side, side);
        for (int index = 0; index < side * side; ++index)
            ink.push_back(small.pixels[4 * index + 3] > 0);
    }
    // A point on the far edge would give cell 160, hence the limit of 159. Bitmap rows run from
    // the top down: the middle of the box is cell (80, 80), which is read from row 79.
    const glm::ivec2 cell = glm::min((point - box().min) / box().size() * float{side}, side - 1.f);
    return ink[(side - 1 - cell.y) * side + cell.x];
}

class LivePicture::Pixels : public Drawing {
public:
    Bitmap bitmap;
    unsigned shown = 1;

    Bitmap render(int, int) const override { return bitmap; }
    unsigned revision() const override { return shown; }
    const Bitmap* pixels() const override { return &bitmap; }
};

LivePicture::LivePicture() : pixels_(std::make_shared<Pixels>()) {}

void LivePicture::show(Bitmap pixels) {
    pixels_->bitmap = std::move(pixels);
    show();
}

Bitmap& LivePicture::pixels() {
    return pixels_->bitmap;
}

void LivePicture::show() {
    const Bitmap& pixels = pixels_->bitmap;
    pixels_->box = Rect::around({}, Vec2(pixels.width, pixels.height));
    ++pixels_->shown;
}

Picture LivePicture::picture() const {
    return Picture(pixels_);
}

}  // namespace Nimbrook
