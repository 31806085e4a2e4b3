#include "platform/web/backend/web_outlets.h"

#include <emscripten.h>

#include <memory>

#include "platform/bridge/desktop_java_runtime.h"
#include "platform/bridge/java_bridge.h"
#include "platform/engine/engine.h"
#include "platform/links/url_opener.h"

namespace hf {

namespace {

EM_JS(int, hf_window_open, (const char* address), {
  var opened = window.open(UTF8ToString(address), "_blank", "noopener,noreferrer");
  // With noopener the browser returns null even when the tab opened.
  return opened === undefined ? 0 : 1;
});

// 1: the share sheet was asked, 2: copied to the clipboard, 0: neither could be tried.
EM_JS(int, hf_web_share, (const char* subject, const char* title, const char* text), {
  var s = UTF8ToString(subject), t = UTF8ToString(title), body = UTF8ToString(text);
  var copy = function() {
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(s + "\n" + body).then(function() {
        if (window.hfNotice) window.hfNotice("Copied to the clipboard");
      }, function() {});
      return 2;
    }
    return 0;
  };
  if (navigator.share) {
    // The Web Share API has no subject: it leads the text, as on the clipboard.
    navigator.share({title: t, text: s + "\n" + body}).catch(function(e) {
      if (!e || e.name !== "AbortError") copy();
    });
    return 1;
  }
  return copy();
});

}  // namespace

bool WindowOpenBackend::Open(const std::string& address) { return hf_window_open(address.c_str()) != 0; }

void WebShareSink::Deliver(const ShareRequest& request) {
  int how = hf_web_share(request.subject.c_str(), request.title.c_str(), request.text.c_str());
  log_.Write(how == 1   ? "share: handed to the browser's share sheet"
             : how == 2 ? "share: copied to the clipboard"
                        : "share: this browser can neither share nor copy");
}

void InstallWebOutlets(Engine& engine) {
  engine.Get<UrlOpener>().SetBackend(std::make_unique<WindowOpenBackend>());
  if (auto* desktop = dynamic_cast<DesktopJavaRuntime*>(&engine.Get<JavaBridge>().runtime()))
    desktop->SetShareSink(std::make_unique<WebShareSink>(engine.log()));
}

}  // namespace hf
