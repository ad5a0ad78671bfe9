// The process context.

#include "main/Zandrel.h"

#include <mutex>
#include <utility>

#include "engine/AI.h"
#include "platform/Output.h"
#include "position/Game.h"

namespace zandrel {
namespace {

/// Held only to copy or replace the pointer.
std::mutex protocolMutex;

}  // namespace

std::unique_ptr<Game> Zandrel::game_;
std::unique_ptr<AI> Zandrel::ai_;
std::shared_ptr<CommunicationProtocol> Zandrel::protocol_;

Zandrel::Lifetime::Lifetime() {
  // The engine sets its clock from the game's time control.
  game_ = std::make_unique<Game>();
  ai_ = std::make_unique<AI>();
}

Zandrel::Lifetime::~Lifetime() {
  // The engine's threads use the other two until they have been joined.
  ai_.reset();
  game_.reset();
  setProtocol(nullptr);
}

void Zandrel::write(std::string_view text) { writeLine(text); }

AI& Zandrel::getAI() { return *ai_; }

Game& Zandrel::getGame() { return *game_; }

std::shared_ptr<CommunicationProtocol> Zandrel::getProtocol() {
  const std::scoped_lock lock(protocolMutex);
  return protocol_;
}

void Zandrel::setProtocol(std::shared_ptr<CommunicationProtocol> protocol) {
  const std::scoped_lock lock(protocolMutex);
  protocol_ = std::move(protocol);
}

}  // namespace zandrel
