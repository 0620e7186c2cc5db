#include "platform/engine/Engine.h"

#include <malloc.h>

#include "platform/base/Log.h"
#include "platform/engine/Services.h"
#include "platform/render/FrameRenderer.h"
#include "platform/time/Time.h"

namespace Nimbrook {

using Output = EngineOptions::Output;

namespace {

// The pictures are drawn into large bitmaps on worker threads. By default the C library raises its
// threshold for mapping a block on its own each time such a block is freed, so that later bitmaps
// land in the threads' heaps, whose freed middles are never given back: the resident memory then
// climbs by a hundred MiB over a few scenes. A fixed threshold gives every bitmap back when freed.
constexpr int mapsAtLeast = 128 << 10;

void giveLargeBlocksBack() {
    static const bool once = mallopt(M_MMAP_THRESHOLD, mapsAtLeast) != 0;
    (void)once;
}

}  // namespace

Engine::Engine(EngineOptions options)
    : output_((giveLargeBlocksBack(), options.output)),
      device_(std::make_unique<Device>(std::move(options.device))),
      services_(std::make_unique<Services>(std::move(options.scenes), options.seed,
                                           output_ == Output::window)) {
    resize(options.size);
    SceneManager::load(services_->graph.table().at(0).name);
    changeScene();
}

Engine::~Engine() {
    Log::info("Quitting");
    services_->graph.shutDown();
}

void Engine::setFocused(bool focused) {
    device_->microphone().setFocused(focused);
}

void Engine::resize(Vec2 windowSize) {
    constexpr float narrowest = 4.f / 3, widest = 2.2f;
    windowSize_ = windowSize;
    const Vec2 most = glm::round(Vec2(windowSize.y * widest, windowSize.x / narrowest));
    const Vec2 screen = glm::min(windowSize, most);
    // The first size is the one the first scene is built at.
    shapeChanged_ |= services_->screenSize != Vec2() && screen != services_->screenSize;
    services_->screenSize = screen;
}

void Engine::feed(InputEvent event) {
    services_->input.feed(event);
}

void Engine::update(float realSeconds) {
    // After a stall the game goes on from where it was.
    constexpr float longestStep = 0.1f;
    Services& parts = *services_;
    parts.clock.advance(std::min(realSeconds, longestStep));
    parts.mixer.advance(realSeconds);
    parts.input.beginFrame();
    guarded([&] { device_->poll(realSeconds); });

    for (fixedTime_ += parts.clock.delta; fixedTime_ >= Time::fixedStep;
         fixedTime_ -= Time::fixedStep) {
        parts.graph.callAll(&Component::OnFixedUpdate);
        parts.physics.step();
        parts.volumes.step();
    }
    parts.graph.startPending();
    // Before the input, so that a press lands on the screen as it now shows.
    if (std::exchange(shapeChanged_, false)) parts.graph.screenShapeChanged();
    parts.input.dispatch();
    parts.graph.callAll(&Component::OnUpdate);
    parts.scheduler.runDueCalls();
    parts.scheduler.resumeRoutines();
    parts.tweens.advance();
    parts.graph.callAll(&Component::OnLateUpdate);
    parts.graph.destroyDoomed();
    changeScene();
}

void Engine::changeScene() {
    Services& parts = *services_;
    const bool drawsFrames = output_ != Output::none;
    if (parts.graph.loadRequestedScene() && drawsFrames) parts.renderer().prepareScene();
    if (parts.loadsInBackground && !parts.graph.hasSceneRequest()) {
        parts.loadsInBackground = drawsFrames && parts.renderer().isPreparing();
    }
}

bool Engine::draw(bool visible, int bufferAge) {
    using Patience = TextureCache::Patience;
    const auto patience = services_->loadsInBackground ? Patience::none : Patience::forAnySize;
    bool drew = false;
    if (visible && output_ == Output::window)
        drew = services_->renderer().drawWindow(windowSize_, patience, bufferAge);
    if (visible && output_ == Output::offscreen) services_->renderer().drawOffscreen(patience);
    // Nothing takes in the workers' pictures while nothing is drawn.
    if (!visible && !services_->graph.hasSceneRequest()) services_->loadsInBackground = false;
    services_->scheduler.resumeAtEndOfFrame();
    return drew;
}

std::span<const Rect> Engine::changedInWindow() const {
    if (output_ != Output::window) return {};
    return services_->renderer().changedInWindow();
}

void Engine::showAgain() {
    if (output_ == Output::window) services_->renderer().forgetWindow();
}

void Engine::finishPictures() {
    if (services_->hasRenderer()) services_->renderer().finishPictures();
}

bool Engine::wantsToQuit() const {
    return services_->quitRequested;
}

bool Engine::waitsForTheWorld() const {
    return services_->clock.keepPace;
}

std::vector<std::string> Engine::takeStartedSounds() {
    return services_->mixer.takeStarted();
}

std::vector<ClipEvent> Engine::takeSoundEvents() {
    return services_->mixer.takeEvents();
}

std::vector<std::string> Engine::soundingNow() const {
    return services_->mixer.sounding();
}

}  // namespace Nimbrook
