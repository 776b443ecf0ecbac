// The board with its cells and token, and the two cards that lie beside it.
#include "engine/platform/Resources.h"
#include "match/MatchManager.h"
#include "presentation/TouchHandler.h"
#include "run/Board.h"
#include "run/LevelManager.h"
#include "run/PlayerTile.h"
#include "run/Slot.h"
#include "run/shop/ShopManager.h"
#include "scenes/GameScene.h"
#include "scenes/NotecardKit.h"

namespace odds {
namespace {

constexpr float kCellSize = 164;
constexpr float kCellGap = 8;
constexpr float kFaceLift = 5;  // a cell's face lies above its edge

// Drawing order within the props layer, lowest first. The token shares that layer with the cells,
// so its two entries come last to keep it above every face and mark.
enum Order { kShadow, kFrame, kOffer, kBacking, kFace, kMarks, kTokenShadow, kToken };

SpriteRenderer& AddPiece(Object& parent, std::string name, std::string_view sprite, Order order, Vec2 at = {}) {
  return AddSprite(parent, std::move(name), sprite, at, Layers::kProps, order);
}

// Forces the sprite to a square of the given side. AddPiece alone leaves Size unset.
SpriteRenderer& AddSquare(Object& parent, std::string name, std::string_view sprite, Order order, float side,
                          Vec2 at = {}) {
  SpriteRenderer& piece = AddPiece(parent, std::move(name), sprite, order, at);
  piece.Size = Units(side, side);
  return piece;
}

// The marks hang on one child raised by kFaceLift, so they centre on the face and not on the whole
// cell. The two boss icons sit 26 higher still, which leaves room for the points at -38: an 80
// high icon ends at 26 - 40 = -14.
void BuildMarks(Slot& slot) {
  Object& marks = slot.Owner().AddChild("Marks", Units(0, kFaceLift));
  slot.Marks = marks;
  slot.BossIcon = AddSquare(marks, "BossIcon", "Board/BossIcon", kMarks, 80, Units(0, 26));
  slot.LevelBossIcon = AddSquare(marks, "LevelBossIcon", "Board/LevelBossIcon", kMarks, 84, Units(0, 26));
  slot.ShopIcon = AddSquare(marks, "ShopIcon", "Board/ShopIcon", kMarks, 104);
  slot.RandomIcon = AddSquare(marks, "RandomIcon", "Board/RandomIcon", kMarks, 104);
  slot.Icons = {slot.BossIcon, slot.LevelBossIcon, slot.ShopIcon, slot.RandomIcon};

  Label& points = AddLabel(marks, "PointsText", "", {}, Units(132, 64), {.Size = Units(50)});
  // AddLabel is given no layer here, so the number is put among the icons by hand.
  points.Layer = Layers::kProps;
  points.Order = kMarks;
  slot.PointsText = points;
  slot.PointsBelowIconOffset = Units(0, -38);
}

// Turns a bare object into a cell. The collider covers the cell's 164 but not the gap of 8 around
// it.
Slot& BuildCell(Object& cell) {
  AddCollider(cell, Units(kCellSize, kCellSize));
  cell.Add<TouchHandler>();
  auto& slot = cell.Add<Slot>();
  // The glow is 164 * 1.25 = 205 wide, so it reaches 20.5 past each edge: across the gap of 8 and
  // 12.5 into the next cell. kOffer lies below kBacking, so the neighbour's backing covers that
  // part.
  slot.OfferMark = AddSquare(cell, "OfferMark", "Board/CellGlow", kOffer, kCellSize * 1.25f).Owner();
  slot.OfferMark->SetActive(false);
  // The flash is translucent, and would turn muddy over bare wood.
  AddSquare(cell, "Backing", "Board/Cell", kBacking, kCellSize).Tint = Palettes::kIvory;
  slot.BackgroundSprite = AddSquare(cell, "Face", "Board/Cell", kFace, kCellSize);
  BuildMarks(slot);
  // The type is set last, when the face, icons and points label are all in place.
  slot.SetType(LevelManager::Type::Start);
  return slot;
}

Board& BuildGrid(Object& group) {
  Object& container = group.AddChild("BoardGrid", InWorld(960, 688));
  auto& board = group.Add<Board>();
  board.Container = container;
  // The shadow is the frame's own picture, drawn 10 lower and beneath it with the shadow material,
  // so both need the same outline.
  board.ShadowSprite = AddPiece(container, "Shadow", "Board/Frame", kShadow, Units(0, -10));
  board.ShadowSprite->Material = &ShadowMaterial();
  board.Sprite = AddPiece(container, "Frame", "Board/Frame", kFrame);
  board.CellWidth = board.CellHeight = Units(kCellSize);
  board.RowGap = board.ColumnGap = Units(kCellGap);
  board.Padding = Units(24, 30);
  board.Offset = Units(0, 6);
  // This is the function itself, not a finished cell, so each call dresses the object it is
  // handed.
  board.SlotPrefab = BuildCell;
  return board;
}

// The shadow hangs on the token and the sprite on its child Stand, so the sprite can be raised
// without taking the shadow along.
PlayerTile& BuildToken(Object& group) {
  auto& token = group.AddChild("PlayerTile").Add<PlayerTile>();
  token.ShadowSprite = AddPiece(token.Owner(), "Shadow", "Board/TokenShadow", kTokenShadow, Units(0, -44));
  token.Sprite = AddPiece(token.Owner().AddChild("Stand", Units(0, 10)), "Sprite", "Board/Token", kToken);
  token.LiftOffsetY = Units(44);
  token.MoveDuration = 0.34f;
  token.MoveSound = Resources::Clip("Sounds/TokenMove");
  return token;
}

Object& AddCard(Object& group, std::string name, Vec2 at, float tilt, std::string title, std::string body) {
  Notecard& card = AddNotecard(group, std::move(name), at, tilt, Layers::kProps);
  // Multiplies the scale AddNotecard left on the card, where setting 0.9 outright would discard
  // it.
  card.Owner().SetLocalScale(card.Owner().LocalScale() * 0.9f);
  card.Title->Text->Text = std::move(title);
  card.Body->Text->Text = std::move(body);
  return card.Owner();
}

}  // namespace

// Reads the scene's Phone, ScreenTitleText, Match and Shopkeeper, so these must be filled in
// before the call. In return it sets the scene's Board and PlayerTile, which later builders can
// use only after it has run.
void BuildBoard(GameScene& scene) {
  Object& group = scene.Root.AddChild("Board");
  auto& levels = scene.Root.AddChild("LevelManager").Add<LevelManager>();
  levels.Board = BuildGrid(group);
  levels.PlayerTile = BuildToken(group);
  AddCard(group, "Key", InWorld(305, 700), 2.5f, "The board",
          "A number is a score to beat.\nA picture is an event.\nThe crown is the boss.\n" +
              std::string(scene.Phone ? "Press and hold" : "Point at") +
              " a picture\nto see what waits there.");
  levels.HelperCanvas =
      AddCard(group, "HelperCanvas", InWorld(1615, 660), -3, "Your move",
              "Step up or right, onto\na glowing square.\nThe boss waits in\nthe top corner.");
  levels.BoardTitle = scene.ScreenTitleText;
  levels.MatchManager = scene.Match;
  levels.ShopManager = scene.Shopkeeper;
  scene.Board = &group;
  scene.PlayerTile = &levels.PlayerTile->Owner();
}

}  // namespace odds
