// Text, shaped by Pango in the app's own typeface.
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <mutex>

#include "platform/base/AssetFolder.h"
#include "platform/base/Log.h"
#include "platform/render/Drawing.h"
#include "platform/render/Painter.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"

namespace Nimbrook {
namespace {

// Everything that decides how a text is set, in picture units.
struct Wording {
    std::string text;
    float fontSize;
    Text::Align align;
    float outline;
    bool shrinkToFit;
    // Zero or less along an axis sets no limit there.
    Vec2 room;

    // Decides whether letters already made can be reused, so whatever alters the setting of a text
    // belongs among these fields. Colours are applied in drawing and stay out.
    bool operator==(const Wording&) const = default;
};

// Only our typeface is known to it, so no system font is scanned or ever shown.
PangoContext* makeContext() {
    FcConfig* fonts = FcConfigCreate();
    const auto file = assetFolder() / "fonts" / "Baloo.ttf";
    if (!FcConfigAppFontAddFile(fonts, reinterpret_cast<const FcChar8*>(file.c_str()))) {
        Log::defect("no typeface at {}: run tools/build-assets", file.string());
    }
    PangoFontMap* map = pango_cairo_font_map_new();
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), fonts);
    // The font map holds its own reference to the configuration, as the context does to the map
    // below, so only ours is given up.
    FcConfigDestroy(fonts);
    PangoContext* context = pango_font_map_create_context(map);
    g_object_unref(map);
    pango_context_set_base_dir(context, PANGO_DIRECTION_RTL);
    pango_context_set_language(context, pango_language_from_string("ar"));
    // Rounded positions and hinted shapes would fit one pixel grid, but the layout is traced as
    // outlines at whatever size a picture is made.
    pango_context_set_round_glyph_positions(context, false);
    cairo_font_options_t* unhinted = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(unhinted, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(unhinted, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context, unhinted);
    cairo_font_options_destroy(unhinted);
    return context;
}

// A text set in lines. Pango's objects are shared between threads, so only one lives at a time.
class Paragraph {
public:
    // The lock is taken before the shared context is made or used, and released after the
    // destructor has let go of the layout. The mutex is not recursive: a thread that makes a
    // second Paragraph while its first lives would hang.
    explicit Paragraph(const Wording& wording) : lock_(mutex_) {
        static PangoContext* const context = makeContext();
        layout_ = pango_layout_new(context);
        PangoFontDescription* font = pango_font_description_new();
        pango_font_description_set_family_static(font, "Baloo Bhaijaan 2");
        pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
        pango_font_description_set_absolute_size(font, wording.fontSize * PANGO_SCALE);
        pango_layout_set_font_description(layout_, font);
        pango_font_description_free(font);
        // Left on, this would swap left and right for a paragraph whose own direction differs from
        // the context's.
        pango_layout_set_auto_dir(layout_, false);
        pango_layout_set_alignment(layout_,
                                   wording.align == Text::Align::centre  ? PANGO_ALIGN_CENTER
                                   : wording.align == Text::Align::right ? PANGO_ALIGN_RIGHT
                                                                         : PANGO_ALIGN_LEFT);
        // Without a width, lines break only where the text itself breaks them.
        if (wording.room.x > 0)
            pango_layout_set_width(layout_, static_cast<int>(wording.room.x * PANGO_SCALE));
        pango_layout_set_text(layout_, wording.text.c_str(), -1);
    }
    ~Paragraph() { g_object_unref(layout_); }

    Rect ink() const { return extents(true); }
    Rect lines() const { return extents(false); }
    void trace(cairo_t* context) const { pango_cairo_layout_path(context, layout_); }

private:
    Rect extents(bool ofInk) const {
        PangoRectangle area;
        pango_layout_get_extents(layout_, ofInk ? &area : nullptr, ofInk ? nullptr : &area);
        const float unit = 1.f / PANGO_SCALE;
        // Pango's y runs down and ours up, so the box is flipped: a top of 0 and a height of 20
        // become -20 to 0.
        return {Vec2(area.x, -area.y - area.height) * unit,
                Vec2(area.x + area.width, -area.y) * unit};
    }

    static inline std::mutex mutex_;
    std::lock_guard<std::mutex> lock_;
    PangoLayout* layout_;
};

// The letters in white, swollen by `stroke`.
class Letters : public Drawing {
public:
    Letters(Wording wording, const Rect& ink, float stroke)
        : wording_(std::move(wording)), stroke_(stroke) {
        // A line twice `stroke` wide, centred on the letter's edge, reaches `stroke` beyond it;
        // one unit more leaves a margin.
        box = {ink.min - stroke - 1.f, ink.max + stroke + 1.f};
    }

    Bitmap render(int width, int height) const override {
        return paintBox(width, height, [this](cairo_t* context) {
            // The temporary ends with this statement, so the lock covers only the tracing; filling
            // and stroking use the path now in the cairo context.
            Paragraph(wording_).trace(context);
            cairo_set_source_rgb(context, 1, 1, 1);
            cairo_fill_preserve(context);
            cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
            // At a stroke of 0 this adds nothing, and the filled letters remain.
            cairo_set_line_width(context, 2 * stroke_);
            cairo_stroke(context);
        });
    }

private:
    Wording wording_;
    float stroke_;
};

Wording shrunkToFit(Wording wording) {
    // Each round sets the whole text anew, as a smaller size may also break its lines elsewhere.
    // From 10 it tries 9.4, 8.84 and 8.31, then settles for 7.81 unmeasured, whether that fits or
    // not.
    for (; wording.shrinkToFit && wording.fontSize > 8; wording.fontSize *= 0.94f) {
        const Vec2 needed = Paragraph(wording).ink().size();
        const auto fits = [&](int axis) {
            return wording.room[axis] <= 0 || needed[axis] <= wording.room[axis];
        };
        if (fits(0) && fits(1)) break;
    }
    return wording;
}

}  // namespace

struct Text::Lettering {
    // The wording before shrinking, since that is what the next call compares with.
    Wording asked;
    Picture letters, outline;
    Rect lines, ink;
};

const Text::Lettering& Text::lettering() const {
    const Vec2 room = object().rect().size() / object().pictureUnit();
    // Height counts only when shrinking, so otherwise a change of height alone keeps the letters.
    const Wording asked{text,    fontSize,    align,
                        outline, shrinkToFit, {room.x, shrinkToFit ? room.y : 0}};
    if (lettering_ && lettering_->asked == asked) return *lettering_;

    const Wording wording = shrunkToFit(asked);
    // Holds the lock until the function returns, so shrinking has to be done before it, and no
    // Letters may be rendered while it lives.
    const Paragraph paragraph(wording);
    Lettering fresh{asked, {}, {}, paragraph.lines(), paragraph.ink()};
    if (!fresh.ink.empty()) {
        fresh.letters = Picture(std::make_shared<Letters>(wording, fresh.ink, 0));
        // The outline takes the same wording and ink as the letters, so one placement lines both
        // up.
        if (outline > 0)
            fresh.outline = Picture(std::make_shared<Letters>(wording, fresh.ink, outline));
    }
    lettering_ = std::make_shared<Lettering>(std::move(fresh));
    return *lettering_;
}

Affine Text::placement() const {
    const Lettering& set = lettering();
    const float across = align == Align::centre ? 0.5f : align == Align::right ? 1 : 0;
    // Vowel marks make lines uneven, so the eye centres a text by its ink.
    const Vec2 own(set.lines.at(Vec2(across)).x, fromTop ? set.lines.max.y : set.ink.centre().y);
    const Vec2 place = object().rect().at({across, fromTop ? 1 : 0.5f});
    // Read from the right: the text's own point moves to the origin, then is scaled to the
    // object's units and carried to its place.
    return Affine::from(place, 0, Vec2(object().pictureUnit())) * Affine::from(-own);
}

void Text::draw(Painter& painter) const {
    // Must come first: it brings `lettering_` up to date, which the lines below read directly.
    const Affine place = placement();
    // Drawn beneath the letters, which cover its inner half. Its alpha follows the text's, so both
    // fade together: 0.8 at a text alpha of 0.5 gives 0.4.
    painter.draw(lettering_->outline, place, outlineColor.withAlpha(outlineColor.a * color.a));
    painter.draw(lettering_->letters, place, color);
}

Rect Text::bounds() const {
    // Measured by the lines, not the ink, so an outline can reach beyond these bounds.
    return placement().around(lettering().lines);
}

}  // namespace Nimbrook
