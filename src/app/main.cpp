#include "app/SceneTable.h"
#include "platform/engine/Window.h"

int main() {
    return Nimbrook::runInWindow("Nimbrook", "cast/icon", Nimbrook::sceneTable());
}
