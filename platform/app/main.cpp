/*
 * Passes the command line to runApp, whose result becomes the exit status.
 */
#include "platform/app/App.h"

int main(int argc, char** argv) { return dw::runApp(argc, argv); }
