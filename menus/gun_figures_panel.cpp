/*
 * Turns one weapon's figures into the texts of a card. Show switches the card's whole object on or
 * off, then passes each value through its own formatting function; those functions touch no panel
 * state, so they also work without one.
 */
#include "menus/gun_figures_panel.h"

#include <cmath>
#include <cstdio>

#include "menus/menu_steps.h"

namespace hf {

HF_DEFINE_COMPONENT(GunFiguresPanel)
void GunFiguresPanel::Reflect(TypeBuilder<GunFiguresPanel>& t) {
  HF_FIELD(t, NameText);
  HF_FIELD(t, DamageText);
  HF_FIELD(t, RateText);
  HF_FIELD(t, MagazineText);
  HF_FIELD(t, ReloadText);
}

namespace {

std::string OneDecimal(double value, const char* unit) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f%s", value, unit);
  return text;
}

}  // namespace

// Rounds to the nearest whole number, halves away from zero: 12.5 reads "13".
std::string DamageFigure(const WeaponFigures& f) { return std::to_string(static_cast<int>(std::lround(f.damage))); }

// Inverts seconds per shot: 0.25 reads "4.0 /s". The check keeps a zero interval out of the
// division.
std::string RateFigure(const WeaponFigures& f) {
  return f.fireInterval > 0 ? OneDecimal(1.0 / f.fireInterval, " /s") : "-";
}

std::string MagazineFigure(const WeaponFigures& f) { return std::to_string(f.magazine); }

std::string ReloadFigure(const WeaponFigures& f) { return OneDecimal(f.reloadSeconds, " s"); }

void GunFiguresPanel::Show(const std::optional<WeaponFigures>& figures) {
  gameObject().SetActive(figures.has_value());
  // The old texts stay behind on the hidden card; the next call with figures overwrites them.
  if (!figures) return;
  SetLabel(NameText, figures->name);
  SetLabel(DamageText, DamageFigure(*figures));
  SetLabel(RateText, RateFigure(*figures));
  SetLabel(MagazineText, MagazineFigure(*figures));
  SetLabel(ReloadText, ReloadFigure(*figures));
}

}  // namespace hf
