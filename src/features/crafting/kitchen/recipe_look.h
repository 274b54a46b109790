// What the recipe book and the cooking show alike of a recipe.
#pragma once

#include "engine/scene/game_object.h"
#include "ui/widgets/panels/u_list.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

namespace vorda {

class NeedSamllItem;
class PropView;
class Recipe;

namespace RecipeLook {

void ShowDish(const Recipe& recipe, Handle<engine::Image> picture, Handle<RectTransform> useType);
void ShowLevel(const Recipe& recipe, Handle<engine::Text> level, Handle<engine::Slider> bar, Handle<engine::Text> exp);
/// A row for each of the dish's properties; the rows left over hide.
void ShowProps(const Recipe& recipe, const UList<PropView>& rows);
/// A slot for each material of one dish; the slots left over hide.
void ShowMaterials(const Recipe& recipe, const UList<NeedSamllItem>& slots);

}  // namespace RecipeLook
}  // namespace vorda
