// client --package DIR --data DIR [...]: see `client --help`.
#include "app/client.h"

int main(int argc, char** argv) { return app::RunClient(argc, argv); }
