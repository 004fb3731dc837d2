#pragma once

// Resource paths of the pictures compiled into the window program (Qt resource system).

// The program's icon.
extern const char* const ProgramIcon;
// The loaded divider with its input current named I1 (divider design tab).
extern const char* const DividerPictureI1;
// The same divider with its input current named IIN (divider calculator tab).
extern const char* const DividerPictureIin;
// The program's manual, the README, with the pictures of docs/ beside it.
extern const char* const ManualPage;
