#pragma once

class QAbstractButton;

// Makes a button act once for a double click, as a print button must (a second page from one
// double click wastes paper). Works for press-acting PushOptionButtons and for command
// buttons that act on the click alike: the double-click event, which would be the second
// press, is dropped, so the release after it is not a click either.
void actOncePerDoubleClick(QAbstractButton *button);
