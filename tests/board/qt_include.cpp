// Built only by the check that the board cannot see Qt: this include must fail.
#include <QObject>
