/*
 * Answers a person at the console in readable text. Small helpers turn scores, the position and
 * the legal moves into strings, which processOwnCommand() writes for the words that only this
 * language has; other lines go back to the shared command handling. The engine's reports and the
 * replies to shared commands are formatted here as well, and they leave through Zandrel::write().
 * The class keeps no state of its own, so the position is read afresh from the game for each
 * command.
 */
#include "frontend/CommandLine.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/AI.h"
#include "engine/Score.h"
#include "frontend/XBoard.h"
#include "main/Zandrel.h"
#include "platform/Numbers.h"
#include "position/Game.h"
#include "position/Moves.h"

namespace zandrel {
namespace {

using std::to_string;

// One string with its own line breaks, written by a single call. It is not derived from the
// command handlers, so a change to a command needs a matching change here.
constexpr std::string_view HELP =
    "Zandrel 0.2 Help\n"
    "bd.....................Display current position as a board\n"
    "fen....................Display current position in FEN\n"
    "eval...................Show AI evaluation of current position\n"
    "history................Show move history\n"
    "MOVE...................Play a move, where MOVE is in coordinate\n"
    "                       notation. (eg. e2e4, e1g1 or d7d8q)\n"
    "go.....................Tells the engine to play the next move. This\n"
    "                       will switch the AI to the player on move\n"
    "force..................AI will not play moves or think at all   \n"
    "undo...................Undo previous move\n"
    "resign.................Resign as the player on move\n"
    "post...................Show what AI is thinking when on a move\n"
    "nopost.................Don't show what AI is thinking when on a move\n"
    "hard...................Switch to hard mode. AI will ponder on opponent's move\n"
    "easy...................Switch to easy mode. AI will think only on its own move\n"
    "sd DEPTH...............Sets AI search depth to DEPTH\n"
    "level X Y[:S] Z........Sets the clock type of this game to X moves per\n"
    "                       session, with base time of Y minutes, S seconds which\n"
    "                       increments by Z seconds after each move\n"
    "?......................Interrupt search and Move Now!\n"
    "moves..................Displays a list of legal moves from current position\n"
    "new....................Starts a new game with white on move\n"
    "setboard FEN...........Sets current position to that represented by FEN,\n"
    "                       which is a string in Forsyth-Edward notation\n"
    "perft DEPTH............Runs a performance test to depth DEPTH\n"
    "quit...................Exits Zandrel";

// The division is done in floating point to keep the fraction: 35 centipawns become 0.35, where
// integers would give 0.
std::string inPawns(int centipawns) { return formatFloat(static_cast<float>(centipawns) / 100); }

/// As in +0.35, or -M2 for being mated in two.
std::string scoreText(int score) {
  // The sign is split off so that it can stand before the M of a mate. A score of zero gets a
  // plus.
  const std::string sign = score < 0 ? "-" : "+";
  const int magnitude = std::abs(score);
  // A mate score encodes its distance as the gap to MATE_SCORE, so -(MATE_SCORE - 2) becomes -M2.
  // It has to be recognised before the conversion to pawns, which would print it as a huge
  // material lead.
  if (isMateScore(score)) return sign + 'M' + to_string(MATE_SCORE - magnitude);
  return sign + inPawns(magnitude);
}

// This does not use scoreText(), so a positive value appears without a plus sign.
std::string evaluationText(Game& game) {
  return "Evaluation: " + inPawns(AI::evaluate(game.getCurrentState()));
}

// The state's own text lacks the last two FEN fields, because the game keeps those counters. They
// are appended in FEN order, the reversible moves before the move number.
std::string fenText(Game& game) {
  return game.getCurrentState().toFEN() + ' ' + to_string(game.getReversibleMovesCount()) + ' ' +
         to_string(game.getMoveNumber());
}

std::string legalMovesText(const Game& game) {
  const MoveList moves = game.getLegalMoves();
  // The two conditions differ: a game can be over while moves remain, as after a resignation.
  if (game.isGameOver() || moves.empty()) return "There are no legal moves from current position";

  std::string text = "Legal moves: ";
  for (const Move& move : moves) text += move.toString() + ". ";
  return text;
}

}  // namespace

// Answering false passes the line on to the shared commands. The word "xboard" replaces the
// current protocol, which may be this very object, so the caller must hold its own shared pointer
// until the call returns.
bool CommandLine::processOwnCommand(std::string_view line) {
  Game& game = Zandrel::getGame();
  // clang-format off
  if      (line == "help")    Zandrel::write(HELP);
  else if (line == "bd")      printBoard();
  else if (line == "eval")    Zandrel::write(evaluationText(game));
  else if (line == "fen")     Zandrel::write(fenText(game));
  else if (line == "history") Zandrel::write(game.getMoveHistoryString());
  else if (line == "moves")   Zandrel::write(legalMovesText(game));
  else if (line == "xboard")  Zandrel::setProtocol(std::make_shared<XBoard>());
  else return false;
  // clang-format on
  return true;
}

void CommandLine::printBoard() {
  const GameState& state = Zandrel::getGame().getCurrentState();
  // Ranks run downwards because the console prints from the top, and White's side belongs at the
  // bottom.
  for (int rank = BOARD_WIDTH; rank >= 1; --rank) {
    std::string line = to_string(rank) + "| ";
    for (char file = 'a'; file <= 'h'; ++file) {
      // A null piece marks an empty square, which is drawn as a dash.
      const Piece* piece = state.getBoard()[Moves::toIndex(file, rank)];
      line += {piece ? piece->getChar() : '-', ' '};
    }
    Zandrel::write(line);
  }
  // The rule and the file letters match the rows: three characters of rank label, then eight
  // squares two columns apart, make 18 columns without the last blank.
  Zandrel::write("------------------");
  Zandrel::write(" | a b c d e f g h");
  Zandrel::write("  " + std::string(toString(state.getActivePlayer())) + " TO MOVE");
}

void CommandLine::showThinking(int depth, int selectiveDepth, int score, int elapsedMs,
                               std::int64_t nodes, std::int64_t evaluations,
                               std::string_view principalVariation) {
  const float seconds = static_cast<float>(elapsedMs) / 1000;
  // For example, 50000 nodes in 250 ms are 0.25 s and 200000 nodes per second.
  const float speed = static_cast<float>(nodes) / seconds;
  Zandrel::write('[' + to_string(depth) + '/' + to_string(selectiveDepth) +
                 "]\tscore=" + scoreText(score) + '\t' + std::string(principalVariation));
  // The line break at the end is in addition to the one that ends the written line, and sets
  // successive reports apart.
  Zandrel::write(formatFloat(seconds) + "s\tnodes=" + to_string(nodes) +
                 "\tnps=" + formatFloat(speed) + "\tevals=" + to_string(evaluations) + '\n');
}

void CommandLine::notify(std::string_view text) { Zandrel::write(text); }

void CommandLine::error(std::string_view text) { Zandrel::write("Error: " + std::string(text)); }

void CommandLine::AIMove(std::string_view move) {
  Zandrel::write("My move is: " + std::string(move));
}

// This is the reply to a well-formed move that the game refuses. Text that does not look like a
// move gets the unknown command error instead.
void CommandLine::reportIllegalMove() {
  Zandrel::write("Illegal Move. Type 'moves' for a list of legal moves.");
}

void CommandLine::reportOneMoveReversed() { Zandrel::write("Reversed one move"); }

void CommandLine::reportTwoMovesReversed() { Zandrel::write("Reversed two moves"); }

// Both "level" and "time" end up here, so the text names neither.
void CommandLine::reportInvalidTime() {
  error("Invalid format. Type 'help' for assistance on commands.");
}

void CommandLine::reportUnknownCommand() { error("Unknown command"); }

}  // namespace zandrel
