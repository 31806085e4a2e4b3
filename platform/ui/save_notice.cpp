/*
 * Once a frame the keeper polls the store, picks a notice text from its state, and changes the
 * scene if that text differs from the last one. The text from the watch wins; the emptied-store
 * text fills in when the watch returns an empty one. The object tree is built on the first
 * non-empty text and kept from then on, with its strip switched on and off.
 */
#include "platform/ui/save_notice.h"

#include "platform/core/device.h"
#include "platform/engine/engine.h"
#include "platform/store/pref_store.h"
#include "platform/store/store_device.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace hf {

HF_DEFINE_COMPONENT(SaveNotice)
void SaveNotice::Reflect(TypeBuilder<SaveNotice>& t) {
  HF_FIELD(t, Shown);
  HF_FIELD(t, Message);
  HF_FIELD(t, Label);
}

namespace {

constexpr int kAboveEveryScreen = 32000;  // over full-screen ads too

RectTransform* AddRect(SceneObject& o, Vec3 anchorMin, Vec3 anchorMax, Vec3 size) {
  auto* r = o.AddComponent<RectTransform>();
  r->anchorMin = anchorMin;
  r->anchorMax = anchorMax;
  r->size = size;
  return r;
}

// A dark strip at the foot of the screen with the message on it; it catches no clicks.
SaveNotice* MakeNotice(World& world) {
  SceneObject* root = world.CreateObject("SaveNotice");
  root->MarkSurviveSceneLoads();
  root->AddComponent<Canvas>()->sortingOrder = kAboveEveryScreen;
  SceneObject* strip = world.CreateObject("Strip", root);
  // Both anchors sit at the bottom centre, so the size is the whole rect: with the offset of 26
  // below, the strip covers 6 to 46 units above the canvas's foot.
  AddRect(*strip, {0.5f, 0, 0}, {0.5f, 0, 0}, {760, 40, 0});
  strip->transform().localPosition = {0, 26, 0};  // below the bottom row of every menu
  auto* shade = strip->AddComponent<Image>();
  shade->color = {0, 0, 0, 0.6f};
  shade->raycastTarget = false;
  SceneObject* line = world.CreateObject("Message", strip);
  AddRect(*line, {0, 0, 0}, {1, 1, 0}, {0, 0, 0});
  auto* label = line->AddComponent<Text>();
  label->fontSize = 26;
  auto* notice = root->AddComponent<SaveNotice>();
  notice->Label = label;
  return notice;
}

}  // namespace

void SaveNoticeKeeper::Update(Engine& engine) {
  PrefStore& store = engine.store();
  store.Poll();
  const StoreMirror& mirror = engine.device().Get<StoreMirror>();
  const char* text =
      watch_.Update(store.ReadOnly(), store.LastSaveFailed() || mirror.failing, engine.device().RealSeconds());
  if (!*text && mirror.emptied) text = store::kCannotSaveNotice;
  bool shown = *text != '\0';
  // This compares pointers, not characters; equal text at another address merely applies the same
  // values again. The second half lets a notice that should be showing be rebuilt when notice_ is
  // empty.
  if (text == shown_ && (!shown || notice_)) return;
  shown_ = text;
  // With nothing to show and no notice made yet, there is nothing to hide, so none is created.
  if (!notice_ && !shown) return;
  if (!notice_) notice_ = MakeNotice(engine.world());
  notice_->Shown = shown;
  notice_->Message = text;
  if (Text* label = notice_->Label.get()) {
    label->text = text;
    // The label's parent is the strip, so this hides the shade and the text together.
    label->gameObject().Parent()->SetActive(shown);
  }
}

}  // namespace hf
