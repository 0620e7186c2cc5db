// A picture of the app's art, by name: "jobs/hammer" is the symbol `hammer` of the sheet jobs.svg.
#pragma once

#include <memory>
#include <string>

#include "platform/base/Math.h"

namespace Nimbrook {

struct Bitmap;
class Drawing;

// Pictures are measured in their own units, y up, from their pivot. A hundred of them make a world
// unit, and one makes a canvas unit.
inline constexpr float pictureUnitsPerWorldUnit = 100;

// Cheap to copy. Naming one that does not exist is logged as a defect, and it draws nothing.
class Picture {
public:
    Picture() = default;
    Picture(const char* name);
    Picture(const std::string& name);
    explicit Picture(std::shared_ptr<const Drawing> drawing) : drawing_(std::move(drawing)) {}

    static bool exists(const std::string& name);

    explicit operator bool() const { return drawing_ != nullptr; }
    bool operator==(const Picture&) const = default;

    // "jobs/hammer", and "hammer".
    const std::string& name() const;
    std::string id() const;
    Rect box() const;
    // Whether any ink lies at a point of the box.
    bool isSolidAt(Vec2 point) const;

    const std::shared_ptr<const Drawing>& drawing() const { return drawing_; }

private:
    std::shared_ptr<const Drawing> drawing_;
};

// A picture whose pixels are made while the app runs: a film's frames, a download.
// One pixel is one picture unit, and the pivot is in the middle.
class LivePicture {
public:
    LivePicture();
    void show(Bitmap pixels);
    // The pixels shown, to be drawn over where they lie and shown again by `show()`: a film's
    // frames take no new memory each.
    Bitmap& pixels();
    void show();
    // Follows every later `show`, and may outlive this.
    Picture picture() const;

private:
    class Pixels;
    std::shared_ptr<Pixels> pixels_;
};

}  // namespace Nimbrook
