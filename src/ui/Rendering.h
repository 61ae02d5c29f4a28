// The pictures of the game: the empty board, the piece sprites cut from their sheet, and the
// frames composed from the board, the pieces, their highlights and the credits. Everything is
// drawn on off-screen images; the window only ever receives finished ones.
#pragma once

#include "FramePlan.h"
#include "Game.h"

#include <QFont>
#include <QImage>
#include <QRgb>
#include <QSize>
#include <QString>

#include <stdexcept>
#include <vector>

class QPainter;

namespace vostral::rendering {

inline constexpr int FrameSide = frame::FrameSide;
inline constexpr int SpriteSide = frame::SpriteSide;
inline constexpr QSize NextSize(frame::NextWidth, frame::NextHeight);

constexpr QRgb ToQRgb(frame::TRgb colour) {
    return qRgb(colour.Red, colour.Green, colour.Blue);
}

inline constexpr QRgb TakenAndTakerColour = ToQRgb(frame::TakenAndTakerColour);
inline constexpr QRgb TakenColour = ToQRgb(frame::TakenColour);
inline constexpr QRgb TakerColour = ToQRgb(frame::TakerColour);
inline constexpr QRgb TargetColour = ToQRgb(frame::TargetColour);
inline constexpr QRgb PlainBoardColour = ToQRgb(frame::PlainBoardColour);
inline constexpr QRgb PlainGridColour = ToQRgb(frame::PlainGridColour);
inline constexpr QRgb WindowColour = ToQRgb(frame::WindowColour);
inline constexpr QRgb EndingColour = ToQRgb(frame::EndingColour);

// The sprites, numbered type × 4 + facing / 2; pixels of a tile's background are transparent.
using TSpriteList = std::vector<QImage>;

// A picture the game cannot do without could not be read.
class TPictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The empty board: the board picture repeated every 35 pixels, or, without a usable picture, a
// maroon board with black grid lines. At a scale above 1 (a scaled screen) the board has that
// many device pixels to a pixel of the plan and is drawn from the picture of that scale, or
// from the plain one with its pixels repeated where that is missing.
QImage MakeBoard(const QString& boardPicture, int scale = 1);

// Cuts the piece sheet column by column, top to bottom, into 32 × 32 sprites (times scale, each
// with that device pixel ratio); the top-left pixel of each tile is its transparent colour.
// Throws TPictureError if the sheet cannot be read.
TSpriteList LoadCharas(const QString& mainPicture, int scale = 1);

// The picture drawn for a scaled screen beside path: "Shogi@2x.bmp" for "Shogi.bmp" at 2.
QString AtScale(const QString& path, int scale);

// The sprites of mainPicture for a screen of that scale: those of its larger sheet when that is
// there, cuts into as many tiles and has the size of the plain sheet times the scale; plain
// otherwise. plain are the sprites of the plain sheet.
TSpriteList LoadCharasAtScale(const QString& mainPicture, int scale, const TSpriteList& plain);

// One record: its highlight square (in the set of highlights given), then its sprite at its
// falling offset, ahead pixels lower.
void DrawChara(QPainter& painter, const TGame::TChara& record, const TSpriteList& charas,
               const frame::THighlightSet& highlights = frame::PlainHighlights,
               bool reached = false, int ahead = 0);

// The board with the pieces of rows 1 to 9 and the falling pieces over them, composed in work;
// lead: how far the falling pieces are drawn ahead between two ticks.
void ComposeFrame(QImage& work, const QImage& board, const TGame& game, const TSpriteList& charas,
                  const frame::THighlightSet& highlights = frame::PlainHighlights,
                  const frame::TFallLead& lead = {});

// The waiting pair on the window's green, at the sprites' scale.
void ComposeNext(QImage& next, const TGame& game, const TSpriteList& charas,
                 const frame::THighlightSet& highlights = frame::PlainHighlights);

// The credit lines over the frame: navy, bold, a fifteenth of its height (headings, marked by a
// leading "#", one and a half times that), centred, with the board showing between the letters.
void DrawEnding(QImage& bitmap, const TGame& game, const QFont& face);

// The lesson's instruction or the title board's prompt over the frame (CaptionPlan.h): white
// on a dark band that the pieces show through, in the language shown; offerLesson: the first
// start's offer of the lesson goes under the prompt.
void DrawCaption(QImage& bitmap, const TGame& game, const QFont& face, bool offerLesson);

// A font of the given face whose character cell (ascent plus descent) is cellHeight pixels.
QFont CellFont(QFont face, int cellHeight);

// The frame repeated or thinned pixel by pixel to the size of the board on screen, drawn into
// view (whose buffer serves again while its size stays). Throws TPictureError, leaving view
// null, when the memory for a picture of that size is not there.
void StretchFrame(const QImage& work, QImage& view, QSize size);

// The frame scaled smoothly to size, drawn into view (whose buffer serves again while its size
// stays): a frame composed from the larger pictures, shown a little smaller or larger than it
// is. Throws TPictureError, leaving view null, when the memory for that size is not there.
void ScaleSmoothly(const QImage& frame, QImage& view, QSize size);

// Copies the pixels of from into to, in to's own buffer when it already has the size and
// format: the frames of a game reuse their surfaces instead of making new ones each tick.
void CopyPixels(const QImage& from, QImage& to);

} // namespace vostral::rendering
