// The frame of a dialog whose size never changes: a caption with a close button only, since
// minimizing or maximizing such a window only hides or stretches a fixed layout.
#pragma once

class QDialog;

void ustaw_ramke_stala(QDialog* okno);
// The frame above and the size the dialog has now, for good.
void ustal_okno(QDialog* okno);
