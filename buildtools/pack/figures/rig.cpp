/*
 * Spells out the shorthand of a figure's rig. ExpandAnimations replaces each "like" with the
 * entries of the animations that it names. ExpandSkins needs that result, because the expanded
 * animations also mention attachment names, and it pairs every name of a slot with the part that
 * each skin gives it. Faults are raised with the place of the node that caused them.
 */
#include "pack/figures/rig.h"

#include <set>

#include "engine/skeleton/skeleton_data.h"

namespace pack {
namespace {

using engine::Data;

Data ExpandAnimation(const Node& animations, const Node& animation, std::size_t depth) {
  // A chain that does not repeat cannot be longer than the number of animations. Among three it
  // gets to depth 2, so depth 4 can only come from a loop.
  if (depth > animations.AsMap().size()) {
    throw PackError(animation.Where(), "the animation \"{}\" is like itself", animation.Key());
  }
  const Node like = animation.Get("like");
  Data expanded;
  // Where several models set the same key, the last one listed wins.
  for (const Node& name : like.IsString() ? std::vector{like} : like.AsList()) {
    const Node* model = animations.Find(name.AsString());
    if (!model) throw PackError(name.Where(), "there is no animation \"{}\"", name.AsString());
    const Data inherited = ExpandAnimation(animations, *model, depth + 1);
    for (const auto& [key, value] : inherited.AsMap()) expanded.Set(key, value);
  }
  // The animation's own entries come last and replace inherited ones key by key; a value is
  // replaced whole, not merged.
  for (const Node& entry : animation.AsMap()) expanded.Set(entry.Key(), entry.ToData());
  expanded.Erase("like");
  return expanded;
}

/// Adds every text in a tree of keys.
void CollectNames(const Data& keys, std::set<std::string>& names) {
  if (keys.IsString()) {
    names.insert(keys.AsString());
  } else if (keys.IsList()) {
    for (const Data& key : keys.AsList()) CollectNames(key, names);
  } else if (keys.IsMap()) {
    // The keys of a map are times, so only its values are searched.
    for (const auto& [time, key] : keys.AsMap()) CollectNames(key, names);
  }
}

std::set<std::string> AttachmentNames(const Node& slot, const Data& animations) {
  std::set<std::string> names;
  CollectNames(slot.Get("show").ToData(), names);
  CollectNames(slot.Get("also").ToData(), names);
  // For a slot "hand" this reads the track "hand.show" of each animation.
  for (const auto& [name, animation] : animations.AsMap()) CollectNames(animation[slot.Key() + ".show"], names);
  return names;
}

/// `choice` is a part, a map of part and scale, or null for nothing.
Outfitting Outfit(const std::string& skin, const Node& slot, const std::string& attachment, const Node& choice) {
  Outfitting outfitting{.skin = skin, .slot = slot.Key(), .attachment = attachment};
  if (choice.IsMap()) {
    choice.AllowOnly({"part", "scale"});
    outfitting.part = choice["part"].AsString();
    outfitting.scale = choice.Get("scale", 1).AsFloat();
  } else if (!choice.IsNull()) {
    // With null the part stays empty, which shows nothing.
    outfitting.part = choice.AsString();
  }
  return outfitting;
}

}  // namespace

Data ExpandAnimations(const Node& animations) {
  Data expanded;
  for (const Node& animation : animations.AsMap()) {
    // A name with a leading dot marks a building block. It is left out here, but a "like" can
    // still reach it, since the search goes through the unexpanded animations.
    if (!animation.Key().starts_with('.')) expanded.Set(animation.Key(), ExpandAnimation(animations, animation, 0));
  }
  return expanded;
}

std::vector<Outfitting> ExpandSkins(const Node& rig, const Data& expandedAnimations) {
  const std::string defaultSkin(engine::SkeletonData::kDefaultSkin);
  const Node skins = rig.Get("skins");
  const Node defaults = skins.Get(defaultSkin);

  std::vector<Outfitting> outfittings;
  for (const Node& slot : rig["slots"].AsMap()) {
    slot.AllowOnly({"bone", "show", "also"});
    for (const std::string& name : AttachmentNames(slot, expandedAnimations)) {
      // Without a choice in the default skin, the attachment shows the part of its own name. If
      // there is a choice, the loop below adds it, as the default skin is among the skins, so it
      // does not get two entries.
      if (!defaults.Find(name)) outfittings.push_back(Outfit(defaultSkin, slot, name, Node(name, slot.Where())));
      for (const Node& skin : skins.AsMap()) {
        // A skin is keyed by attachment name alone, so its choice applies in each slot that
        // mentions the name.
        if (const Node* choice = skin.Find(name)) outfittings.push_back(Outfit(skin.Key(), slot, name, *choice));
      }
    }
  }
  return outfittings;
}

}  // namespace pack
