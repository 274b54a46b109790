/*
 * Builds a chibi's incident record from a location row or a hang row, and copies one record over
 * another.
 */
#include "home/chibi/hon_jin_sd_cfg.h"

#include "core/text/format.h"
#include "design/home/hang_configs.h"
#include "design/home/sd_configs.h"

namespace vorda {

HonJinSDCfg::HonJinSDCfg(const HonJinConfig* hjc)
    : HeroID(hjc->HID),
      SDID(hjc->SDID),
      HonJinID(hjc->HonjinID),
      birthPost(hjc->HonjinPost),
      isactive(true),
      EventType(hjc->EventType),
      sdeventid(hjc->SDEventID),
      sdc(SDConfig::LoadSD(hjc->SDID)) {
  // The name is read through this pointer next, so a missing row has to stop the construction
  // here.
  if (!sdc) throw TableError(Format("location {0}: the figure {1} has no row", HonJinID, SDID));
  sdname = sdc->name;
}

HonJinSDCfg::HonJinSDCfg(const HonJinConfig* hjc, HonJinConfigType hjct) : HonJinSDCfg(hjc) {
  // The delegated constructor has set this to true. Types other than the two below keep the row's
  // own type, way point and event.
  isactive = false;
  if (hjct != HonJinConfigType::HonjinEventType_Gaiden && hjct != HonJinConfigType::HonjinEventType_RunningMan) return;
  EventType = hjct;
  birthPost = -1;
  sdeventid = -1;
}

HonJinSDCfg::HonJinSDCfg(const HangHonjinConfig* hhc, HonJinConfigType hjct, const SDConfig* sdc, int HonjinPost)
    : HeroID(sdc->heroid),
      SDID(sdc->id),
      HonJinID(hhc->HONJINID),
      sdname(sdc->name),
      birthPost(HonjinPost),
      EventType(hjct),
      sdeventid(hhc->SDEventID),
      sdc(sdc) {}

void HonJinSDCfg::CopyFrom(const HonJinSDCfg& other) {
  // The assignment below replaces every field, so the figure is set aside and put back; SDID and
  // sdname do change.
  const SDConfig* figure = sdc;
  *this = other;
  sdc = figure;
}

}  // namespace vorda
