# The golden LaTeX of matrix-method in numbers: written by tools/golden-transcripts.py.
args: --numbers --separator . --format latex matrix-method
stdin:
0,1,2
1,1,3
stdout:
\documentclass[12pt]{article}
\usepackage{cmap}
\usepackage[T2A]{fontenc}
\usepackage[utf8]{inputenc}
\usepackage[russian]{babel}
\usepackage{textcomp}
\usepackage[fleqn]{amsmath}
\setlength{\mathindent}{1em}
\setlength{\parindent}{0pt}
\allowdisplaybreaks
\newcommand{\wordbreak}{\hspace{0pt plus 1fil}\allowbreak\hspace{0pt plus -1fil}}
\begin{document}
\section*{Задание 1. Матричный метод}
\[
\left(\begin{array}{rrr}
0 & 1 & 2 \\
1 & 1 & 3
\end{array}\right)
\]
\medskip

\[ \text{стр.}\,1 \leftrightarrow \text{стр.}\,2 \]
\[
\mathrel{\phantom{=}}\phantom{-}\quad
\left|\begin{array}{rr}
1.00 & 1.00 \\
0.00 & 1.00
\end{array}\right|
\]
\[ \left|A\right|=-1\cdot 1=-1 \]
\textbf{\(\displaystyle \left|A\right|=-1\neq 0\), обратная матрица существует}

\[ \text{стр.}\,1 \leftrightarrow \text{стр.}\,2 \]
\[
\mathrel{\phantom{\sim}}\quad
\left(\begin{array}{rr|rr}
1.00 & 1.00 & 0.00 & 1.00 \\
0.00 & 1.00 & 1.00 & 0.00
\end{array}\right)
\]
\[
\sim\quad
\left(\begin{array}{rr|rr}
1.00 & 1.00 & 0.00 & 1.00 \\
0.00 & 1.00 & 1.00 & 0.00
\end{array}\right)
\begin{array}{l}
+\,\text{стр.}\,2\cdot\left(-1\right) \\

\end{array}
\]
\[
\sim\quad
\left(\begin{array}{rr|rr}
1.00 & 0.00 & -1.00 & 1.00 \\
0.00 & 1.00 & 1.00 & 0.00
\end{array}\right)
\]
\textbf{Обратная матрица:}
\[
\left(\begin{array}{rr}
-1 & 1 \\
1 & 0
\end{array}\right)
\]
\[ {x}_{1}=-1\cdot 2+1\cdot 3=1 \]
\[ {x}_{2}=1\cdot 2+0\cdot 3=2 \]
\[ A\cdot X=B \]
\[ {c}_{11}=0\cdot 1+1\cdot 2=2 \]
\[ {c}_{21}=1\cdot 1+1\cdot 2=3 \]
\[
\left(\begin{array}{r}
2.00 \\
3.00
\end{array}\right)
\]
\end{document}
stderr:
status: 0
