// Boards written in their compact text form, in test rows and in failure messages.
#pragma once

#include "Board.h"

#include <QByteArray>
#include <QMetaType>

#include <string_view>

Q_DECLARE_METATYPE(pilvoro::Board)

namespace pilvoro {

// Found by QCOMPARE, so that a failed comparison shows both boards as "1,2,3,...".
inline char* toString(const Board& board)
{
    return qstrdup(board.text().c_str());
}

}  // namespace pilvoro

// A row's board; a mistyped row throws rather than testing some other board.
inline pilvoro::Board boardOf(std::string_view text)
{
    return pilvoro::Board::fromText(text).value();
}
