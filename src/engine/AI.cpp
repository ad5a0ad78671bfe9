// The engine's start-up, its modes, and the starting and stopping of its threads.

#include "engine/AI.h"

#include <cmath>
#include <system_error>
#include <utility>

#include "engine/Search.h"
#include "engine/SearchTimeout.h"
#include "main/Zandrel.h"
#include "platform/InputFile.h"
#include "platform/Memory.h"
#include "platform/Numbers.h"
#include "platform/Timer.h"
#include "position/Game.h"
#include "position/InvalidInputException.h"

namespace zandrel {
namespace {

constexpr int TABLE_CAPACITY = 1 << 22;
constexpr const char* BOOK_FILE = "Zandrel.book";

// Counts whole megabytes and drops the rest: a growth of 5,000,000 bytes shows as 4MB.
std::string megabytesUsedSince(std::int64_t memoryBefore) {
  return std::to_string((usedMemory() - memoryBefore) / (1 << 20)) + "MB";
}

/// To one decimal place.
std::string inMillions(int count) {
  // Rounds while counting in tenths of a million: 4,194,304 gives 41.9, which rounds to 42 and
  // then becomes 4.2.
  return formatFloat(std::round(static_cast<float>(count) / 100'000) / 10);
}

TranspositionTable createTable() {
  const std::int64_t memoryBefore = usedMemory();
  Zandrel::write("Initializing hashtable...");
  TranspositionTable table(TABLE_CAPACITY);
  Zandrel::write("Hashtable ready [" + inMillions(table.size()) + " million positions in " +
                 megabytesUsedSince(memoryBefore) + ']');
  return table;
}

// After a failure caught here the engine runs without a book: bookMoveFrom() finds nothing, and
// go() falls through to a search.
std::optional<Book> loadBook() {
  const std::int64_t memoryBefore = usedMemory();
  Zandrel::write("Loading book...");
  try {
    Book book(BOOK_FILE);
    Zandrel::write("Book loaded... [" + std::to_string(book.size()) + " positions " +
                   megabytesUsedSince(memoryBefore) + ']');
    return book;
  } catch (const CannotOpenFileException&) {
    Zandrel::write("Cannot find book file.");
  } catch (const InvalidInputException&) {
    Zandrel::write("Book file corrputed!");
  } catch (const std::system_error&) {
    Zandrel::write("Could not access book file due to I/O error.");
  }
  return std::nullopt;
}

}  // namespace

AI::AI() : transpositionTable(createTable()), book_(loadBook()) {
  resetModes();
  clock.set(Zandrel::getGame().getClockFormat().getBaseTime());
}

// Stopping comes first, because joining reaches only the threads already moved to the stopped
// lists.
AI::~AI() {
  destroyThreads();
  joinStoppedThreads();
}

void AI::resetModes() {
  post = true;
  force = false;
  ponder = false;
}

// The caller's lock matters: a search that finishes at once must wait for it before moveNowFor(),
// and by then `search_` points to that search. Otherwise its move would be dropped.
void AI::startSearch(const GameState& state, Milliseconds searchTime) {
  destroyThreads();
  auto search = std::make_shared<Search>(*this, state, searchDepth_, searchTime);
  search->start();
  search_ = std::move(search);
}

// The task is bound to the search current now, so startSearch() has to come first. It would also
// cancel a timer set before it.
void AI::startTimer(Milliseconds delay) {
  cancelTimer();
  timer_ = std::make_unique<Timer>(delay, [task = SearchTimeout(*this, search_)] { task.run(); });
}

void AI::cancelTimer() {
  // Moving the timer out below leaves `timer_` null, so a repeated call ends here.
  if (!timer_) return;
  timer_->cancel();
  stoppedTimers_.push_back(std::move(timer_));
}

void AI::destroyThreads() {
  const std::scoped_lock lock(mutex_);
  if (search_) {
    search_->interrupt();
    stoppedSearches_.push_back(std::move(search_));
  }
  cancelTimer();
}

void AI::joinStoppedThreads() {
  // The lists are emptied under the lock, but their contents die at the closing brace. The mutex
  // is recursive, so the unlock() before it frees nothing if the caller holds the lock too.
  std::unique_lock lock(mutex_);
  const auto searches = std::exchange(stoppedSearches_, {});
  const auto timers = std::exchange(stoppedTimers_, {});
  // Destroying them joins their threads, which may need the lock to get to their end.
  lock.unlock();
}

}  // namespace zandrel
