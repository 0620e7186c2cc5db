// Components that show something. Their object gives them their place, order, opacity and mask.
#pragma once

#include <string>

#include "platform/render/Picture.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace Nimbrook {

class Painter;

class Renderer : public Component {
public:
    Color color;

    Tween fadeTo(float alpha, float seconds);
    Tween colorTo(Color color, float seconds);

    // Must change nothing: frames are not always drawn.
    virtual void draw(Painter& painter) const = 0;
    // In the object's units.
    virtual Rect bounds() const = 0;
};

// A picture at its own size, its pivot on the object.
class Sprite : public Renderer {
public:
    explicit Sprite(Picture picture = {}) : picture(std::move(picture)) {}

    Picture picture;
    bool flipX = false;

    void draw(Painter& painter) const override;
    Rect bounds() const override;

private:
    Affine placement() const;
};

// A picture stretched over the object's rectangle; the borders of a sliced one keep their size.
// Without a picture, plain colour.
class Image : public Sprite {
public:
    enum class FillFrom { left, right, bottom, top };

    using Sprite::Sprite;

    // Fits the picture inside the rectangle instead of stretching it.
    bool keepAspect = false;
    // Shows only this much of it.
    float fillAmount = 1;
    FillFrom fillFrom = FillFrom::left;

    Tween fillTo(float amount, float seconds);
    // Whether the picture has ink at a point given in the object's units.
    bool isSolidAt(Vec2 local) const;

    void draw(Painter& painter) const override;
    Rect bounds() const override;
};

// Shaped right-to-left text in the app's typeface, wrapped to the object's width if it has one.
class Text : public Renderer {
public:
    enum class Align { right, centre, left };

    Text(std::string text, float fontSize) : text(std::move(text)), fontSize(fontSize) {}

    std::string text;
    // In picture units, as is the outline.
    float fontSize;
    Align align = Align::centre;
    // From the rectangle's top edge down, instead of about its middle.
    bool fromTop = false;
    // Shrinks text that would not fit the rectangle.
    bool shrinkToFit = false;
    float outline = 0;
    Color outlineColor;

    void draw(Painter& painter) const override;
    // Of the lines as they are laid out, so its height is what a scroll view must hold.
    Rect bounds() const override;

private:
    struct Lettering;
    const Lettering& lettering() const;
    Affine placement() const;

    mutable std::shared_ptr<const Lettering> lettering_;
};

// Limits what the objects below its own show and where they can be touched. Others can use it
// through `Object::maskedBy`. Rectangles nest; of circles and pictures the nearest counts.
class Mask : public Component {
public:
    // The object's rectangle, or the ellipse within it.
    enum class Shape { rectangle, circle };

    explicit Mask(Shape shape = Shape::rectangle) : shape(shape) {}
    // The picture's ink: over the object's rectangle if it has one, else at the picture's own size.
    explicit Mask(Picture picture) : picture(std::move(picture)) {}

    Shape shape = Shape::rectangle;
    Picture picture;

    // In the object's units.
    Rect area() const;
};

}  // namespace Nimbrook
