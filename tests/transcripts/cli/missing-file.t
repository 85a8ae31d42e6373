# A file that cannot be read is named, with the reason, and the status is 2.
args: det /nonexistent/tavrix-entry.txt
stdin:
1,2
3,4
stdout:
stderr:
tavrix-cli: не удаётся прочитать «/nonexistent/tavrix-entry.txt»: нет такого файла
status: 2
