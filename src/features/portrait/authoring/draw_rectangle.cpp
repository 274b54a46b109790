/*
 * Turns a rectangle into a looping four-point line and a flat box collider of the same extent, and
 * does so again only when the rectangle differs from the last one drawn.
 */
#include "features/portrait/authoring/draw_rectangle.h"

#include "engine/physics/box_collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/scene/game_object.h"

namespace vorda {
namespace {

constexpr float kOutlineWidth = 0.03f;

}  // namespace

DrawRectangle::DrawRectangle() = default;
DrawRectangle::~DrawRectangle() = default;

void DrawRectangle::OnCreate() {
  if (!line) line = GetGameObject()->GetOrAddComponent<engine::LineRenderer>();
  if (!boxCol) boxCol = GetGameObject()->GetOrAddComponent<engine::BoxCollider>();
}

void DrawRectangle::Fresh(const engine::Rect& next) {
  // A change of `color` or `z` alone shows only with the next different rectangle.
  if (next == rect) return;
  rect = next;
  // The collider is placed by its middle, so half the height is added to the bottom edge: {0,
  // -6.5, 3, 12} is centred at y -0.5, while the corners below lie at x -1.5 and 1.5, y -6.5 and
  // 5.5.
  boxCol->center = {rect.x, rect.y + rect.height / 2, 0};
  boxCol->size = {rect.width, rect.height, 0};

  outlineMaterial = MakeOwned<engine::Material>(engine::Shader::Find("Additive"));
  line->SetSharedMaterial(outlineMaterial);
  line->startColor = line->endColor = color;
  line->startWidth = line->endWidth = kOutlineWidth;
  line->loop = true;
  leftBottom = {rect.x - rect.width / 2, rect.y, z};
  rightBottom = {rect.x + rect.width / 2, rect.y, z};
  rightTop = {rect.x + rect.width / 2, rect.y + rect.height, z};
  leftTop = {rect.x - rect.width / 2, rect.y + rect.height, z};
  line->positions = {leftBottom, rightBottom, rightTop, leftTop};
}

}  // namespace vorda
