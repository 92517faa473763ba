#pragma once
// Resource identifiers shared by the resource script and the code.

#define IDI_ZENTRIK 1
#define IDB_ABOUT 100
