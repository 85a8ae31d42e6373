# A task that cannot be read names the place.
args: geometry
stdin:
a = (1; 2; 3)
2a + %b
stdout:
stderr:
Не понимаю задачу «2a + %b»: непонятно начиная с «%b».
status: 1
