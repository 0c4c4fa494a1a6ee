// The built-in demo of the Linux host: the text of platform/linux/demo.script, which the build
// embeds (platform/linux/embed_script.cmake) so that game-linux plays it without any file.
#pragma once

extern const char kDemoScript[];
