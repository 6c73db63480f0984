#include "levels/Solver.h"

#include <algorithm>
#include <queue>
#include <tuple>
#include <unordered_map>

namespace Tolva::LevelMaker {
namespace {

/// A lower bound of the moves left. A run that lies on another colour has to move, and so do all but one of the
/// runs of a colour that lie at the bottom of a column; no move does the work of two.
int MovesAtLeast(const Board& board) {
    int moves = 0;
    unsigned colorsAtBottom = 0;
    for (int index = 0; index < board.ColumnCount(); ++index) {
        const Stack& stack = board[index];
        if (stack.size == 0) {
            continue;
        }
        for (int depth = 1; depth < stack.size; ++depth) {
            moves += stack.Ring(depth) != stack.Ring(depth - 1) ? 1 : 0;
        }
        const unsigned bottom = 1U << stack.Ring(stack.size - 1);
        moves += (colorsAtBottom & bottom) != 0 ? 1 : 0;
        colorsAtBottom |= bottom;
    }
    return moves;
}

struct Node {
    Board board;
    size_t parent = 0;
    Move move; // From the parent to here.
    int depth = 0;
};

struct Candidate {
    int leastTotal = 0;
    int leastLeft = 0;
    size_t node = 0;

    /// Among equally promising boards, the one nearest the end goes first, then the newest.
    bool operator<(const Candidate& other) const {
        return std::tie(other.leastTotal, other.leastLeft, node) < std::tie(leastTotal, leastLeft, other.node);
    }
};

std::vector<Move> PathTo(const std::vector<Node>& nodes, size_t last) {
    std::vector<Move> path;
    for (size_t index = last; index != 0; index = nodes[index].parent) {
        path.push_back(nodes[index].move);
    }
    std::ranges::reverse(path);
    return path;
}

} // namespace

std::optional<std::vector<Move>> Solve(const Board& board) {
    std::vector<Node> nodes{{board, 0, {}, 0}};
    std::unordered_map<std::uint64_t, int> leastDepth{{board.Hash(), 0}};
    std::priority_queue<Candidate> open;
    open.push({});

    std::vector<Move> moves;
    while (!open.empty()) {
        const size_t index = open.top().node;
        open.pop();
        const Node node = nodes[index];
        if (node.board.IsWon()) {
            return PathTo(nodes, index);
        }
        if (leastDepth[node.board.Hash()] < node.depth) {
            continue;
        }
        node.board.ListMoves(moves);
        for (const Move move : moves) {
            Node next{node.board, index, move, node.depth + 1};
            next.board.Apply(move);
            const auto [known, isNew] = leastDepth.try_emplace(next.board.Hash(), next.depth);
            if (isNew || next.depth < known->second) {
                known->second = next.depth;
                const int left = MovesAtLeast(next.board);
                open.push({next.depth + left, left, nodes.size()});
                nodes.push_back(next);
            }
        }
    }
    return std::nullopt;
}

} // namespace Tolva::LevelMaker
