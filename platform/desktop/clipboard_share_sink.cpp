/*
 * Carries what the game hands out over to the desktop: a share becomes one clipboard string, and
 * the installer plugs this sink and the link opener into the engine.
 */
#include "platform/desktop/clipboard_share_sink.h"

#include <SDL.h>

#include <memory>

#include "platform/bridge/desktop_java_runtime.h"
#include "platform/bridge/java_bridge.h"
#include "platform/links/spawn_opener_backend.h"
#include "platform/links/url_opener.h"

namespace hf {

void ClipboardShareSink::Deliver(const ShareRequest& request) {
  std::string text = request.subject + "\n" + request.text;
  if (SDL_SetClipboardText(text.c_str()) == 0)
    log_.Write("share: copied to the clipboard");
  else
    log_.Write(std::string("share: clipboard unavailable: ") + SDL_GetError());
}

void InstallDesktopOutlets(Engine& engine) {
  engine.Get<UrlOpener>().SetBackend(std::make_unique<SpawnOpenerBackend>());
  // With another kind of runtime behind the bridge the cast gives null, and no sink is set.
  if (auto* desktop = dynamic_cast<DesktopJavaRuntime*>(&engine.Get<JavaBridge>().runtime()))
    desktop->SetShareSink(std::make_unique<ClipboardShareSink>(engine.log()));
}

}  // namespace hf
